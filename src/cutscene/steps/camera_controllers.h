#pragma once

#include "cutscene/steps/step_controller.h"
#include "host/motion/animator.h"

// The controllers of the steps that work a camera of the scene set.
namespace Corvane::Cutscence::Controllers {

class SwitchCameraController final : public ControllerOf<Steps::SwitchCamera> {
  void AfterInit() override;
  void Process(const Steps::SwitchCamera& step) override;
};

class TriggerCameraAnimationController final : public ControllerOf<Steps::AnimateCamera> {
  /// Short enough to end in the next update.
  static constexpr float mkWaitingTime = 0.0001f;
  /// A trigger that has not changed the clip in this many seconds never will.
  static constexpr double mkPatience = 30;

  void Process(const Steps::AnimateCamera& step) override;
  void AwaitClipChange();
  void PollClip();

  /// The first trigger set on each camera: the only one that is ever reset.
  host::TextMap<std::string> mLastTriggers;
  host::Ref<host::Animator> mAnimator;
  std::shared_ptr<host::AnimationClip> mClipBefore;
  double mGiveUpTime = 0;
};

class FadeController final : public ControllerOf<Steps::Fade> {
  void Process(const Steps::Fade& step) override;
};

}  // namespace Corvane::Cutscence::Controllers
