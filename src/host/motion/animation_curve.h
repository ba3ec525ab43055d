#pragma once

#include <vector>

#include "host/base/object.h"

namespace host {

/// One point of a curve, with the slopes at which the curve arrives and leaves. Content and scripts write it as
/// `[time, value]` or `[time, value, inSlope, outSlope]`.
struct Keyframe {
  float time = 0;
  float value = 0;
  float in_slope = 0;
  float out_slope = 0;
};

/// What a curve does before its first key and after its last.
enum class WrapMode { Clamp, Loop, PingPong };

/// A number that changes with time: `AnimationCurve{{{0, 1}, {1, 0.25f}}}`. A plain value; any thread.
struct AnimationCurve {
  static void Describe(Type<AnimationCurve>& type);

  /// 0 without keys.
  float Evaluate(float time) const;
  /// The time of the last key.
  float EndTime() const { return keys.empty() ? 0 : keys.back().time; }

  /// In the order of their times.
  std::vector<Keyframe> keys;
  /// Joins the keys with straight lines, whatever their slopes.
  bool linear = false;
  WrapMode wrap = WrapMode::Clamp;
};

}  // namespace host
