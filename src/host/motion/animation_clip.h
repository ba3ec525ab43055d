#pragma once

#include <string>
#include <vector>

#include "host/base/asset.h"
#include "host/motion/animation_curve.h"
#include "host/motion/animation_event.h"

namespace host {

/// One number of a transform's local placement. Rotations are Euler angles.
enum class Channel { PositionX, PositionY, PositionZ, RotationX, RotationY, RotationZ, ScaleX, ScaleY, ScaleZ, kCount };

/// One authored animation: curves that move transforms, and events. Shared, like every asset. Main thread only.
class AnimationClip final : public Asset {
 public:
  struct Track {
    static void Describe(Type<Track>& type);

    /// Of a transform below the animated object; empty for the object itself.
    std::string path;
    Channel channel = Channel::PositionX;
    AnimationCurve curve;
  };

  static void Describe(Type<AnimationClip>& type);

  /// In seconds: the authored length, or the time of the last key or event when that is later.
  float Length() const { return length_; }
  bool Loops() const { return loops_; }
  const std::vector<Track>& Tracks() const { return tracks_; }
  /// In the order of their times.
  const std::vector<AnimationEvent>& Events() const { return events_; }

  void OnLoaded() override;

 private:
  float length_ = 0;
  bool loops_ = false;
  std::vector<Track> tracks_;
  std::vector<AnimationEvent> events_;
};

}  // namespace host
