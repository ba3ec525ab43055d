#include "host/motion/shake.h"

#include <algorithm>
#include <cmath>

#include "host/base/random.h"

namespace host {
namespace {

constexpr int kFewestSwings = 2;
constexpr int kMostSwings = 10000;
constexpr float kHalfTurn = 180;

float RandomAngle(float limit) { return Random::Range(-limit, limit); }

/// The offsets at which the shake turns round, from rest to rest.
std::vector<Vector3> TurningPoints(const Shake& shake) {
  const int swings = std::clamp(TruncateToInt(shake.vibrato * shake.seconds), kFewestSwings, kMostSwings);
  std::vector<Vector3> points(swings + 1);
  float heading = RandomAngle(kHalfTurn);
  for (int i = 1; i < swings; ++i) {
    heading += kHalfTurn + RandomAngle(shake.randomness);
    const Vector3 direction = AngleAxis(RandomAngle(shake.randomness), kUp) * AngleAxis(heading, kForward) * kRight;
    points[i] = direction * shake.strength * (1 - (i - 1.0f) / swings);
  }
  return points;
}

/// `replace` takes the first offset off the target and puts the second on.
std::shared_ptr<Tween> PlayShake(Transform& target, const Shake& shake, std::function<void(Vector3, Vector3)> replace) {
  const auto tween = Tween::Play(
      target, shake.seconds, [points = TurningPoints(shake), replace, last = Vector3()](float share) mutable {
        const float at = share * (points.size() - 1);
        const std::size_t swing = std::min<std::size_t>(at, points.size() - 2);
        const Vector3 offset = Lerp(points[swing], points[swing + 1], Eased(Ease::InOutSine, at - swing));
        replace(std::exchange(last, offset), offset);
      });
  tween->SetEase(Ease::Linear);
  return tween;
}

}  // namespace

std::shared_ptr<Tween> ShakePosition(Transform& target, const Shake& shake, bool snap) {
  return PlayShake(target, shake, [&target, snap](Vector3 from, Vector3 to) {
    target.SetLocalPosition(target.LocalPosition() + (snap ? glm::round(to) - glm::round(from) : to - from));
  });
}

std::shared_ptr<Tween> ShakeRotation(Transform& target, const Shake& shake) {
  return PlayShake(target, shake, [&target](Vector3 from, Vector3 to) {
    // Angles add up in any order, where rotations would leave a remainder after two shakes that overlap.
    if (from != to) target.SetLocalEulerAngles(target.LocalEulerAngles() + to - from);
  });
}

std::shared_ptr<Tween> ShakeScale(Transform& target, const Shake& shake) {
  return PlayShake(target, shake,
                   [&target](Vector3 from, Vector3 to) { target.SetLocalScale(target.LocalScale() + to - from); });
}

}  // namespace host
