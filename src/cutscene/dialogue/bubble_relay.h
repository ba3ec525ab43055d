#pragma once

#include "cutscene/dialogue/dialogue_manager.h"
#include "host/scene/component.h"
#include "host/script/script_handles.h"

namespace Corvane::AnimatedDialogue {

/// The base of the components that pass a dialogue on to the scripts. It owns the two functions until it is destroyed.
/// One that is not set is skipped, and an error in one is logged. Main thread only.
class BubbleRelay : public host::Component {
 public:
  static void Describe(host::Type<BubbleRelay>& type);

  void DisplayBubble(const std::shared_ptr<BubbleData>& bubbleData) const { onShowBubble.CallLogged(bubbleData); }
  void HideAllBubbles() const { onHideCurrentBubble.CallLogged(); }

  host::ScriptFunction onShowBubble;
  host::ScriptFunction onHideCurrentBubble;

 protected:
  /// For as long as both live.
  void Relay(DialogueManager& manager);

  void OnDestroy() override;
};

}  // namespace Corvane::AnimatedDialogue
