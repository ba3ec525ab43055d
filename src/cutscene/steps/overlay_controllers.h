#pragma once

#include "cutscene/dialogue/dialogue_manager.h"
#include "cutscene/steps/step_controller.h"

// The controllers of the steps whose pictures the scripts draw. Closing one drops the handlers of its events.
namespace Corvane::Cutscence::Controllers {

class DialogueController final : public ControllerOf<Steps::DisplayDialogue, WrongKind::Silent> {
 public:
  AnimatedDialogue::DialogueManager& DialogueManager() { return mDialogueManager; }
  void Close() override;

 private:
  void AfterInit() override;
  void Process(const Steps::DisplayDialogue& step) override;
  void OnBubblesDisplayed();

  AnimatedDialogue::DialogueManager mDialogueManager;
  bool mIsProcessingStep = false;
};

class BackgroundController final : public ControllerOf<Steps::DisplayBackground, WrongKind::Silent> {
 public:
  void Close() override;

  host::Event<> OnClearSprite;
  host::Event<const std::shared_ptr<host::Sprite>&, bool /*fade*/> OnSetSprite;
  host::Event<float /*delay*/, const host::AnimationCurve&, bool /*fadeOut*/> OnFadeBg;

 private:
  void Process(const Steps::DisplayBackground& step) override;
  void Conclude(const Steps::DisplayBackground& step);
};

}  // namespace Corvane::Cutscence::Controllers
