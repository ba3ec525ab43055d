#pragma once

#include <algorithm>
#include <cmath>

namespace host {

/// One step of a critically damped spring that takes a number or a vector most of the way to `target` in about
/// `smooth_seconds`. The caller keeps `velocity` from step to step, starting from zero. Any thread.
template <class T>
T SmoothDamp(const T& current, const T& target, T& velocity, float smooth_seconds, float step_seconds) {
  constexpr float kShortestTime = 1e-4f;
  const float stiffness = 2 / std::max(smooth_seconds, kShortestTime);
  const float decay = std::exp(-stiffness * step_seconds);
  const T offset = current - target;
  const T push = (velocity + offset * stiffness) * step_seconds;
  velocity = (velocity - push * stiffness) * decay;
  return target + (offset + push) * decay;
}

}  // namespace host
