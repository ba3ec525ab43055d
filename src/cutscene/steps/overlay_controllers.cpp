/*
 * Hands dialogues and background pictures on to handlers through events. A dialogue step stays
 * open until the manager reports its bubbles displayed; a background step ends at once, or after
 * the delay of its fade.
 */
#include "cutscene/steps/overlay_controllers.h"

namespace Corvane::Cutscence::Controllers {

void DialogueController::Close() {
  StepController::Close();
  mDialogueManager.SetIsWaitingPlayerInput(false);
  mDialogueManager.OnDisplayBubble.Clear();
  mDialogueManager.OnHideAllBubbles.Clear();
}

void DialogueController::AfterInit() {
  mDialogueManager.OnBubblesDisplayed.Add([this] { OnBubblesDisplayed(); });
  AnimatedDialogue::DialogueManager::SetSpeakers(mScenario->GetActorNames());
}

void DialogueController::Process(const Steps::DisplayDialogue& step) {
  mIsProcessingStep = true;
  mDialogueManager.DisplayDialogue(step.Bubbles());
}

void DialogueController::OnBubblesDisplayed() {
  // The flag falls before FinishStep, which may start the next dialogue inside the same call and
  // raise it again. A report outside a step does nothing.
  if (std::exchange(mIsProcessingStep, false)) FinishStep(true);
}

void BackgroundController::Close() {
  StepController::Close();
  OnClearSprite.Clear();
  OnSetSprite.Clear();
  OnFadeBg.Clear();
}

void BackgroundController::Process(const Steps::DisplayBackground& step) {
  if (!step.Hidden()) {
    const CutsceneBackground* const background = mScenario->TryGetBackground(step.BackgroundId());
    if (!background) return FinishStep(false);
    OnSetSprite.Raise(background->Sprite(), step.Fade());
  }
  if (!step.Fade()) return Conclude(step);

  OnFadeBg.Raise(step.Delay(), step.Curve(), step.FadeOut());
  // A fade that takes no time leaves even a hidden picture in place.
  if (step.Delay() <= 0) return FinishStep(true);
  // With Hidden set, the picture is cleared only when the countdown ends, so that it is still
  // there to fade.
  StartCountdown(step.Delay(), [this, &step] { Conclude(step); });
}

void BackgroundController::Conclude(const Steps::DisplayBackground& step) {
  if (step.Hidden()) OnClearSprite.Raise();
  FinishStep(true);
}

}  // namespace Corvane::Cutscence::Controllers
