#include "host/motion/ease.h"

#include <cmath>
#include <numbers>

#include "host/base/maths.h"

namespace host {

float Eased(Ease ease, float time) {
  time = Clamp01(time);
  if (ease < Ease::InSine || ease > Ease::InOutQuint || time == 1) return time;

  // Each family has its "in", "out" and "in-out" in a row: first the sine, then the powers from 2 up.
  enum Shape { kIn, kOut, kInOut, kShapes };
  const int number = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
  const auto in = [family = number / kShapes](float t) {
    return family == 0 ? 1 - std::cos(t * std::numbers::pi_v<float> / 2) : std::pow(t, family + 1.0f);
  };
  if (number % kShapes == kIn) return in(time);
  if (number % kShapes == kOut) return 1 - in(1 - time);
  return time < 0.5f ? in(2 * time) / 2 : 1 - in(2 - 2 * time) / 2;
}

}  // namespace host
