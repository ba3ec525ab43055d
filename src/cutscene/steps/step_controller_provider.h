#pragma once

#include <array>

#include "cutscene/steps/camera_controllers.h"
#include "cutscene/steps/overlay_controllers.h"
#include "cutscene/steps/stage_controllers.h"

namespace Corvane::Cutscence {

/// The ten step controllers of one playback. The player shares it with every call that is inside it, because a step
/// may reach a script that stops the player. Main thread only.
class StepControllerProvider final {
 public:
  explicit StepControllerProvider(CutscenePlayer& player) : mPlayer(player) {}
  StepControllerProvider(const StepControllerProvider&) = delete;
  StepControllerProvider& operator=(const StepControllerProvider&) = delete;

  void Init();
  void Close();

  /// A null step, or one of no known kind, fails at once.
  void ProcessStep(const Steps::IStep* step, Controllers::IStepController::FinishedCallback stepFinishedCallback);
  void UpdateControllers();

  Controllers::DialogueController& DialogueController() { return mDialogueController; }
  Controllers::BackgroundController& BackgroundController() { return mBackgroundController; }

 private:
  const host::Ref<CutscenePlayer> mPlayer;
  Controllers::SwitchCameraController mCameraController;
  Controllers::ChangeActorAnimationController mActorAnimationController;
  Controllers::DialogueController mDialogueController;
  Controllers::ChangeObjectVisibilityController mSpawnObjectController;
  Controllers::TriggerCameraAnimationController mTriggerCameraAnimationController;
  Controllers::WaitTimeController mWaitTimeController;
  Controllers::ChangeRotationController mChangeRotationController;
  Controllers::FadeController mFadeController;
  Controllers::BackgroundController mBackgroundController;
  Controllers::SendSoundController mSendSoundController;

  /// Authored timings rely on this order: a countdown that an earlier controller's step hands on to a later one
  /// already counts the frame in which it starts.
  const std::array<Controllers::StepController*, 10> mControllers{&mCameraController,
                                                                  &mActorAnimationController,
                                                                  &mDialogueController,
                                                                  &mSpawnObjectController,
                                                                  &mTriggerCameraAnimationController,
                                                                  &mWaitTimeController,
                                                                  &mChangeRotationController,
                                                                  &mFadeController,
                                                                  &mBackgroundController,
                                                                  &mSendSoundController};
};

}  // namespace Corvane::Cutscence
