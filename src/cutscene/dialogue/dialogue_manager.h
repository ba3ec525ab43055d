#pragma once

#include <optional>
#include <string>
#include <vector>

#include "cutscene/dialogue/bubble_data.h"
#include "host/base/event.h"

namespace Corvane::AnimatedDialogue {

/// Walks a list of bubbles, one for each tap. Whoever calls it keeps it alive for the length of the call, because a
/// handler may drop its owner. Main thread only.
class DialogueManager final {
 public:
  using Names = std::optional<std::vector<std::string>>;

  static void Describe(host::Type<DialogueManager>& type);

  /// The names are shared by all managers, and are none until they are first set.
  static void SetSpeakers(std::vector<std::string> speakers);
  static Names GetSpeakers();
  /// The speakers, and then "Group".
  static Names GetListeners();

  /// An empty list ends the dialogue inside this call.
  void DisplayDialogue(BubbleList bubbles);
  /// For while it is waiting: after the end it raises the end's events again.
  void Continue();
  void OnDialogueBubbleClicked() { Continue(); }
  void Destroy() {}

  /// Still true while `OnHideAllBubbles` is raised.
  bool IsWaitingPlayerInput() const { return _isWaitingPlayerInput; }
  void SetIsWaitingPlayerInput(bool waiting) { _isWaitingPlayerInput = waiting; }

  host::Event<std::shared_ptr<BubbleData>> OnDisplayBubble;
  host::Event<> OnHideAllBubbles;
  host::Event<> OnBubblesDisplayed;

 private:
  void ShowCurrentOrEnd();

  bool _isWaitingPlayerInput = false;
  bool _isHiding = false;
  BubbleList _bubbles;
  std::size_t _currentBubbleIndex = 0;
};

}  // namespace Corvane::AnimatedDialogue
