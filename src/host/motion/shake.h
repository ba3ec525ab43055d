#pragma once

#include "host/motion/tween.h"

// Tweens that rattle a transform and fade out. Each adds an offset and takes it back, so it may overlap with other
// shakes and with whatever else moves the transform. Main thread only.
namespace host {

struct Shake {
  float seconds = 0;
  /// The greatest offset along each axis.
  Vector3 strength;
  /// Swings a second.
  int vibrato = 10;
  /// By how many degrees a swing may miss the direction opposite to the last.
  float randomness = 90;
};

/// With `snap` the offset is in whole units.
std::shared_ptr<Tween> ShakePosition(Transform& target, const Shake& shake, bool snap = false);
/// The strength is in degrees.
std::shared_ptr<Tween> ShakeRotation(Transform& target, const Shake& shake);
std::shared_ptr<Tween> ShakeScale(Transform& target, const Shake& shake);

}  // namespace host
