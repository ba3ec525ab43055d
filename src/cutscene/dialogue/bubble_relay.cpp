/*
 * Forwards a dialogue manager's show and hide events to two script functions that the component
 * holds.
 */
#include "cutscene/dialogue/bubble_relay.h"

#include "host/base/type.h"

namespace Corvane::AnimatedDialogue {

void BubbleRelay::Describe(host::Type<BubbleRelay>& type) {
  type.Field("onShowBubble", &BubbleRelay::onShowBubble);
  type.Field("onHideCurrentBubble", &BubbleRelay::onHideCurrentBubble);
  type.Method("DisplayBubble", &BubbleRelay::DisplayBubble);
  type.Method("HideAllBubbles", &BubbleRelay::HideAllBubbles);
}

void BubbleRelay::Relay(DialogueManager& manager) {
  manager.OnHideAllBubbles.Add(host::Guarded(this, &BubbleRelay::HideAllBubbles));
  manager.OnDisplayBubble.Add(host::Guarded(this, &BubbleRelay::DisplayBubble));
}

// Once both are reset, a late call finds nothing set and is skipped. A subclass that overrides
// this must call it to keep that.
void BubbleRelay::OnDestroy() {
  onShowBubble.Reset();
  onHideCurrentBubble.Reset();
}

}  // namespace Corvane::AnimatedDialogue
