/*
 * Sends a clip's event as a message whose argument reads as plain text, while a receiver that asks
 * for a `FiredEvent` gets the object, the time and the clip as well.
 */
#include "host/motion/animation_event.h"

#include "host/base/type.h"
#include "host/scene/scene_object.h"

namespace host {
namespace {

/// Reads as the event's text, and carries the rest for whoever asks for a `FiredEvent`.
class EventInput final : public Input {
 public:
  explicit EventInput(const FiredEvent& fired) : event(fired) {}

  ValueKind Kind() const override { return ValueKind::Text; }
  std::string_view AsText() const override { return event.text; }
  Value AsValue() const override { return event.text; }

  // Its text and pointers are borrowed from the event that is sent, which must outlive the
  // message.
  const FiredEvent event;
};

}  // namespace

void AnimationEvent::Describe(Type<AnimationEvent>& type) {
  type.Authored("time", &AnimationEvent::time);
  type.Authored("function", &AnimationEvent::function);
  type.Authored("text", &AnimationEvent::text);
  type.Authored("object", &AnimationEvent::object);
}

void SendAnimationEvent(const SceneObject& receiver, const AnimationEvent& event, const AnimationClip* clip) {
  receiver.SendMessage(event.function, EventInput({event.text, event.object.get(), event.time, clip}));
}

void Codec<FiredEvent>::Read(const Input& input, FiredEvent& event) {
  // The cast tells a clip's event from any other text, which fills in `text` alone and leaves the
  // rest at its defaults.
  const auto* const fired = dynamic_cast<const EventInput*>(&input);
  event = fired ? fired->event : FiredEvent{.text = input.AsText()};
}

}  // namespace host
