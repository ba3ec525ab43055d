/*
 * Switches, animates or fades a camera of the scene set, and fails with a warning when that camera
 * is not there. A switch finishes inside the call and a fade after its delay. An animation waits a
 * fixed delay, or polls the animator until the clip changes and then waits out its length.
 */
#include "cutscene/steps/camera_controllers.h"

#include "cutscene/steps/camera_fade.h"
#include "host/base/game_time.h"

namespace Corvane::Cutscence::Controllers {
namespace {

constexpr std::string_view kCameraNotFound = "Camera not found";

}  // namespace

void SwitchCameraController::AfterInit() {
  if (const SceneSet* set = mScenario->SceneSet()) set->DisableCameras();
}

void SwitchCameraController::Process(const Steps::SwitchCamera& step) {
  const host::Camera* const camera = FindCamera(step.CameraId());
  if (!camera) return WarnThenFail(kCameraNotFound);
  mScenario->SceneSet()->EnableOnly(camera);
  FinishStep(true);
}

void TriggerCameraAnimationController::Process(const Steps::AnimateCamera& step) {
  const host::Camera* const camera = FindCamera(step.CameraId());
  if (!camera) return FailThenWarn(kCameraNotFound);
  mAnimator = camera->Owner().GetComponent<host::Animator>();
  if (!mAnimator) return FailThenWarn("Camera has no animator component");

  // Read before the trigger is set, because PollClip recognises the new clip by its difference
  // from this one.
  mClipBefore = mAnimator->CurrentClip();
  const auto [stored, isFirst] = mLastTriggers.try_emplace(step.CameraId(), step.Trigger());
  if (!isFirst && !stored->second.empty()) mAnimator->ResetTrigger(stored->second);
  mAnimator->SetTrigger(step.Trigger());

  if (!step.WaitEndAnimation()) return FinishAfter(step.Delay());
  mGiveUpTime = host::Time::Now() + mkPatience;
  AwaitClipChange();
}

void TriggerCameraAnimationController::AwaitClipChange() {
  // The wait must be above zero: StartCountdown would otherwise poll inside this call, and the two
  // methods would call each other without a frame in between.
  StartCountdown(mkWaitingTime, [this] { PollClip(); });
}

void TriggerCameraAnimationController::PollClip() {
  if (!mAnimator || host::Time::Now() > mGiveUpTime) return WarnThenFail("Camera animation did not start");
  const auto clip = mAnimator->CurrentClip();
  // A clip of 2.5 seconds finishes the step 2.5 seconds after the poll that first sees it.
  clip&& clip != mClipBefore ? FinishAfter(clip->Length()) : AwaitClipChange();
}

void FadeController::Process(const Steps::Fade& step) {
  const host::Camera* const camera = FindCamera(step.CameraId());
  if (!camera) return WarnThenFail(kCameraNotFound);
  mScenario->SceneSet()->EnableOnly(camera);
  camera->Owner().AddComponent<CameraFade>().Play(step.Delay(), step.Color(), mCutscenePlayer->FadeMaterial(),
                                                  step.Curve(), step.FadeOut());
  FinishAfter(step.Delay());
}

}  // namespace Corvane::Cutscence::Controllers
