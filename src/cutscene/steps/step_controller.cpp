/*
 * Keeps the countdown and the finish report that the step controllers share. Init comes first,
 * since the lookups need the scenario it stores; a countdown set by a step then runs down in
 * Update, which calls its action at the end.
 */
#include "cutscene/steps/step_controller.h"

#include "host/base/game_time.h"

namespace Corvane::Cutscence::Controllers {

void StepController::Init(CutscenePlayer& player) {
  mCutscenePlayer = player;
  mScenario = player.Scenario()->shared_from_this();
  AfterInit();
}

void StepController::Close() {
  mStepFinishedCallback = nullptr;
  mDelay = 0;
}

void StepController::Update() {
  BeforeUpdate();
  if (mDelay <= 0) return;
  // The rest is not carried over: a delay of 0.05 in frames of 0.02 ends in the third update, 0.01
  // late.
  mDelay -= host::Time::DeltaTime();
  // Taken out first, because the action may start another countdown.
  if (mDelay <= 0) std::exchange(mOnCountdownFinished, nullptr)();
}

void StepController::FinishStep(bool success) {
  // Called through a copy, because the callback may start a step that replaces the member, or
  // close the controller, while it is still running.
  if (const FinishedCallback callback = mStepFinishedCallback) callback(success);
}

void StepController::StartCountdown(float delay, std::function<void()> onCountdownFinished) {
  mDelay = delay > 0 ? delay : 0;
  if (mDelay == 0) return onCountdownFinished();
  mOnCountdownFinished = std::move(onCountdownFinished);
}

void StepController::FinishAfter(float delay) {
  StartCountdown(delay, [this] { FinishStep(true); });
}

void StepController::FailThenWarn(std::string_view warning) {
  FinishStep(false);
  host::Log::Warning("{}", warning);
}

void StepController::WarnThenFail(std::string_view warning) {
  host::Log::Warning("{}", warning);
  FinishStep(false);
}

host::Camera* StepController::FindCamera(std::string_view cameraId) const {
  SceneSet* const set = mScenario->SceneSet();
  return set ? set->TryGetCamera(cameraId) : nullptr;
}

}  // namespace Corvane::Cutscence::Controllers
