/*
 * Runs the dialogues of a timeline and offers them to the scripts. OnEnable makes a manager and
 * relays its events; until then, and after disabling, displaying and continuing do nothing.
 * Skipping hides the bubbles first and then skips the timeline.
 */
#include "cutscene/timeline/dialogue_controller.h"

#include "cutscene/dialogue/gender.h"
#include "host/base/type.h"

namespace Corvane::Timeline {

using AnimatedDialogue::BubbleList;

void DialogueController::Actor::Describe(host::Type<Actor>& type) {
  type.Authored("_id", &Actor::_id);
  type.Authored("_gender", &Actor::_gender);
}

void DialogueController::Describe(host::Type<DialogueController>& type) {
  using Self = DialogueController;
  type.Authored("_timeline", &Self::_timeline);
  type.Authored("_actors", &Self::_actors);

  type.Property("IsWaitingPlayerInput", &Self::IsWaitingPlayerInput);
  type.Property("Finished", &Self::Finished);
  type.Method("DisplayDialogue", [](const Self& self, std::optional<BubbleList> bubbles) {
    self.DisplayDialogue(std::move(bubbles).value_or(BubbleList()));
  });
  type.Method("Continue", &Self::Continue);
  type.Method("SkipAll", &Self::SkipAll);
  type.Method("LoopTimelineAt", &Self::LoopTimelineAt);
  type.Method("GetActorGender",
              [](const Self& self, std::optional<std::string> name) { return self.GetActorGender(name.value_or("")); });
}

void DialogueController::DisplayDialogue(BubbleList bubbles) const {
  // The local copy keeps the manager alive if a handler disables this component during the call.
  if (const auto manager = mDialogueManager) manager->DisplayDialogue(std::move(bubbles));
}

void DialogueController::Continue() const {
  if (const auto manager = mDialogueManager; IsWaitingPlayerInput()) manager->Continue();
}

void DialogueController::SkipAll() {
  // The hide function may ask for a skip itself.
  if (std::exchange(mIsSkipping, true)) return;
  // Cleared first, because a clip that pauses while the dialogue is still waiting sends the
  // timeline back to that clip's start.
  if (mDialogueManager) mDialogueManager->SetIsWaitingPlayerInput(false);
  HideAllBubbles();
  mIsSkipping = false;
  if (_timeline) _timeline->SkipAll();
}

void DialogueController::LoopTimelineAt(double seconds) const {
  if (_timeline) _timeline->GoTo(seconds);
}

DialogueController::Actor::GenderType DialogueController::GetActorGender(std::string_view actorName) const {
  return AnimatedDialogue::GenderOf(_actors, actorName);
}

void DialogueController::OnEnable() {
  mDialogueManager = std::make_shared<AnimatedDialogue::DialogueManager>();
  Relay(*mDialogueManager);
  // Speakers are set on the DialogueManager class and not on this manager, so without actors the
  // ones set elsewhere are left in place.
  if (_actors.empty()) return;
  std::vector<std::string> speakers;
  for (const Actor& actor : _actors) speakers.push_back(actor.Id());
  AnimatedDialogue::DialogueManager::SetSpeakers(std::move(speakers));
}

}  // namespace Corvane::Timeline
