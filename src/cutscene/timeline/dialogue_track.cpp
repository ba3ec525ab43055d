/*
 * Shows a clip's bubbles through the controller on the bound object, and repeats the clip for as
 * long as the player's tap is awaited.
 */
#include "cutscene/timeline/dialogue_track.h"

#include "host/base/type.h"

namespace Corvane::Timeline {

void DialogueControlBehaviour::Describe(host::Type<DialogueControlBehaviour>& type) {
  type.Authored("_bubbles", &DialogueControlBehaviour::_bubbles);
}

std::shared_ptr<AnimatedDialogue::BubbleData> DialogueControlBehaviour::GetBubbleData(int index) const {
  return index >= 0 && index < BubbleDatasLength() ? _bubbles[index] : nullptr;
}

void DialogueControlBehaviour::OnFrame(host::SceneObject* bound) {
  // A found controller also marks the dialogue as shown, so later frames do not start it again;
  // without one, the next frame looks again.
  if (_controller || !bound) return;
  _controller = bound->GetComponent<DialogueController>();
  if (_controller) _controller->DisplayDialogue(_bubbles);
}

void DialogueControlBehaviour::OnPause() {
  // A clip from 4 to 6.5 seconds that pauses while still waiting goes back to second 4.
  if (_controller && _controller->IsWaitingPlayerInput()) _controller->LoopTimelineAt(Clip->start);
}

void DialogueControlClip::Describe(host::Type<DialogueControlClip>& type) {
  type.Authored("_template", &DialogueControlClip::_template);
}

std::unique_ptr<host::ClipBehaviour> DialogueControlTrack::CreateBehaviour(const host::TimelineClip& clip) const {
  auto behaviour =
      std::make_unique<DialogueControlBehaviour>(static_cast<const DialogueControlClip&>(*clip.asset).Template());
  // OnPause reads the start through this pointer, so the clip must outlive the behaviour.
  behaviour->Clip = &clip;
  return behaviour;
}

}  // namespace Corvane::Timeline
