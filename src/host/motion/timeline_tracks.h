#pragma once

#include "host/motion/timeline.h"

// The host's own kinds of timeline track. Main thread only.
namespace host {

/// Poses the bound object's hierarchy with animation clips, whose events it does not send. A clip's last pose holds
/// until the next clip has eased in.
class AnimationTrack final : public TimelineTrack {
 public:
  std::unique_ptr<TrackMixer> CreateMixer() const override;

 private:
  bool Holds(const Asset* asset) const override;
  bool Blends() const override { return true; }
};

/// Keeps the bound object active during its clips, which have no asset, and inactive between them.
class ActivationTrack final : public TimelineTrack {
 public:
  std::unique_ptr<TrackMixer> CreateMixer() const override;

 private:
  bool Holds(const Asset* asset) const override { return !asset; }
};

}  // namespace host
