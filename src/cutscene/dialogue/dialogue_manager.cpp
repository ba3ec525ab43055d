/*
 * Steps through a bubble list by index and raises an event for each bubble shown, then the hide
 * and end events. `DisplayDialogue` and `Continue` only set the index and leave the choice to
 * `ShowCurrentOrEnd`. The speaker names live in the world, not in a manager, so the static methods
 * reach them without one.
 */
#include "cutscene/dialogue/dialogue_manager.h"

#include "host/base/log.h"
#include "host/base/type.h"
#include "host/base/world.h"

namespace Corvane::AnimatedDialogue {
namespace {

constexpr const char* kEveryone = "Group";

struct Cast {
  DialogueManager::Names speakers;
};

}  // namespace

void DialogueManager::Describe(host::Type<DialogueManager>& type) {
  type.Static("GetSpeakers", &GetSpeakers);
  type.Static("GetListeners", &GetListeners);
}

void DialogueManager::SetSpeakers(std::vector<std::string> speakers) {
  host::World::Get<Cast>().speakers = std::move(speakers);
}

DialogueManager::Names DialogueManager::GetSpeakers() { return host::World::Get<Cast>().speakers; }

DialogueManager::Names DialogueManager::GetListeners() {
  // A copy, so the added name never reaches the stored speakers: "A" and "B" give "A", "B",
  // "Group".
  Names listeners = GetSpeakers();
  if (listeners) listeners->emplace_back(kEveryone);
  return listeners;
}

void DialogueManager::DisplayDialogue(BubbleList bubbles) {
  _bubbles = std::move(bubbles);
  _isWaitingPlayerInput = true;
  _currentBubbleIndex = 0;
  ShowCurrentOrEnd();
}

void DialogueManager::Continue() {
  // With two bubbles the first call shows index 1, and the second reaches 2, the size, and ends
  // the dialogue.
  ++_currentBubbleIndex;
  ShowCurrentOrEnd();
}

void DialogueManager::ShowCurrentOrEnd() {
  if (_currentBubbleIndex < _bubbles.size()) return OnDisplayBubble.Raise(_bubbles[_currentBubbleIndex]);

  // The dialogue still counts as waiting while it hides, so a tap passed on from there would end it over and over.
  if (std::exchange(_isHiding, true)) return;
  // An exception from a hide handler stops here, so the flags are still cleared and the end is
  // still raised.
  host::LogExceptions([this] { OnHideAllBubbles.Raise(); });
  _isHiding = false;
  // Cleared before the last event, so a handler that starts the next dialogue there keeps its own
  // waiting state.
  _isWaitingPlayerInput = false;
  OnBubblesDisplayed.Raise();
}

}  // namespace Corvane::AnimatedDialogue
