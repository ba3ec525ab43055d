#pragma once

#include "cutscene/steps/step_controller.h"

// The controllers of the steps that direct the actors and props, make a sound, or only wait.
namespace Corvane::Cutscence::Controllers {

class ChangeActorAnimationController final : public ControllerOf<Steps::ChangeActorAnimation> {
  void Process(const Steps::ChangeActorAnimation& step) override;
  void Play(const Steps::ChangeActorAnimation& step);
};

class ChangeObjectVisibilityController final : public ControllerOf<Steps::ChangeObjectVisibility, WrongKind::Silent> {
  void Process(const Steps::ChangeObjectVisibility& step) override;
};

class ChangeRotationController final : public ControllerOf<Steps::ChangeRotation> {
  void Process(const Steps::ChangeRotation& step) override;
};

class WaitTimeController final : public ControllerOf<Steps::WaitTime> {
  void Process(const Steps::WaitTime& step) override { FinishAfter(step.Delay()); }
};

/// Unlike the start sounds, its sound also plays when the player has switched the click sounds off.
class SendSoundController final : public ControllerOf<Steps::SendSoundEvent, WrongKind::Silent> {
  void Process(const Steps::SendSoundEvent& step) override;
};

}  // namespace Corvane::Cutscence::Controllers
