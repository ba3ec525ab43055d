#pragma once

#include <memory>
#include <span>
#include <vector>

#include "host/motion/poser.h"

namespace host {

class Component;

/// The clocks and cross-fades of the clips that play on one object: what an animator and a clip player share. Each
/// playback fades in over all before it, and those end when it has. Main thread only.
class ClipMixer {
 public:
  struct Playback {
    /// The owner's number for what is playing.
    int state = 0;
    /// Without one the playback is the resting pose, in passes of one second.
    std::shared_ptr<AnimationClip> clip;
    /// One that is not positive holds the clip where it is.
    float speed = 1;
    /// 1 is one full pass. It keeps growing, whether or not the clip loops.
    double normalized_time = 0;
    double previous_time = 0;
    float fade_seconds = 0;
    float age = 0;

    /// The seconds that one pass takes at speed 1.
    float Length() const;
    /// Where in its clip it is.
    float ClipTime() const;
    float Share() const { return age < fade_seconds ? age / fade_seconds : 1; }
  };

  /// Oldest first. There are several during a cross-fade.
  std::span<Playback> Playbacks() { return playbacks_; }
  std::span<const Playback> Playbacks() const { return playbacks_; }

  /// Without a positive `fade_seconds` it replaces the others at once.
  void Start(int state, std::shared_ptr<AnimationClip> clip, float fade_seconds, double normalized_time = 0);
  void Clear() { playbacks_.clear(); }

  /// Advances the clocks, poses the owner's hierarchy and sends the events that were passed to its object. Receivers
  /// may do anything; the remaining events are dropped once the owner has stopped running.
  void Step(const Component& owner, float seconds);

 private:
  struct DueEvent {
    std::shared_ptr<AnimationClip> clip;
    const AnimationEvent* event;
  };

  void CollectEvents(const Playback& playback);
  void DropCovered();

  std::vector<Playback> playbacks_;
  std::vector<DueEvent> due_;
  Poser poser_;
};

}  // namespace host
