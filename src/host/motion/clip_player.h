#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "host/base/text.h"
#include "host/motion/clip_mixer.h"
#include "host/motion/stepped.h"

namespace host {

/// Plays clips that are handed to it at run time, without a controller. It shares them. Main thread only.
class ClipPlayer final : public Stepped {
 public:
  static void Describe(Type<ClipPlayer>& type);

  ClipPlayer() : Stepped(FramePhase::Animators) {}

  /// A state of that name is replaced. A null clip is the resting pose.
  void AddClip(std::shared_ptr<AnimationClip> clip, std::string state);
  int StateCount() const { return static_cast<int>(states_.size()); }

  /// Each starts the state from its beginning, and throws `std::invalid_argument` for an unknown one.
  void Play(std::string_view state) { CrossFade(state, 0); }
  void CrossFade(std::string_view state, float seconds);

  /// The one last started; empty before the first.
  const std::string& CurrentState() const { return current_; }

 private:
  void Step(float seconds) override { mixer_.Step(*this, seconds); }

  TextMap<std::shared_ptr<AnimationClip>> states_;
  std::string current_;
  ClipMixer mixer_;
};

}  // namespace host
