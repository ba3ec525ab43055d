/*
 * Turns an animation's string event into calls on two kinds of listener: those authored in the
 * scene and those that scripts add while running. `OnStringEvent` receives the message and invokes
 * the component's event object, which runs the authored calls first and the script listeners after
 * them. `AnimationEventUtil` finds that event through a scene object and changes just the script
 * side.
 */
#include "presentation/animation/animation_event_listener.h"

#include "host/base/type.h"

namespace Corvane {
namespace {

// `Describe` gives each of these names a handler that does nothing, so the events are accepted
// without effect.
constexpr std::string_view kIgnoredEvents[] = {"OnAnimationEvent", "Attack",           "AttackCompleted",  "NewEvent",
                                               "OnSoundEvent",     "AddLeftFootprint", "AddRightFootprint"};

// Null covers a missing object, a missing listener and a listener without an event. The pointer
// does not own the event, so it is for immediate use and must not be stored.
AnimationEventListener::AnimationStringEvent* EventOf(const host::Ref<host::SceneObject>& object) {
  const auto* const listener = object ? object->GetComponent<AnimationEventListener>() : nullptr;
  return listener ? listener->StringEvent().get() : nullptr;
}

}  // namespace

void AnimationEventListener::AnimationStringEvent::Describe(host::Type<AnimationStringEvent>& type) {
  type.Authored("calls", &AnimationStringEvent::calls_);
}

void AnimationEventListener::AnimationStringEvent::Invoke(std::string_view text) const {
  // The blanks are filled in on a copy, so that the authored calls stay blank for the next event.
  // With the text "hit", a call without an argument receives "hit", while one authored with "a"
  // still receives "a".
  std::vector<host::AuthoredCall> calls = calls_;
  for (host::AuthoredCall& call : calls) {
    if (!call.argument) call.argument = text;
  }
  host::AuthoredCall::InvokeAll(std::move(calls));
  Raised.Raise(text);
}

void AnimationEventListener::Describe(host::Type<AnimationEventListener>& type) {
  type.Authored("m_StringEvent", &AnimationEventListener::m_StringEvent);
  type.Property("StringEvent", &AnimationEventListener::StringEvent, &AnimationEventListener::SetStringEvent);
  type.Message("OnStringEvent", &AnimationEventListener::OnStringEvent);
  for (const std::string_view name : kIgnoredEvents) type.Message(name, [](AnimationEventListener&) {});
}

void AnimationEventListener::OnStringEvent(std::string_view text) const {
  // Held for the call: a listener may replace it.
  if (const std::shared_ptr<AnimationStringEvent> event = m_StringEvent) event->Invoke(text);
}

void AnimationEventUtil::Describe(host::Type<AnimationEventUtil>& type) {
  type.Static("AddStringEventListener", &AddStringEventListener);
  type.Static("RemoveStringEventListener", &RemoveStringEventListener);
}

void AnimationEventUtil::AddStringEventListener(host::Ref<host::SceneObject> gameObject,
                                                host::ScriptFunction function) {
  auto* const event = EventOf(gameObject);
  if (!event || !function) return;
  // The listener owns the script function from here on, until the event is cleared or destroyed.
  event->Raised.Add([function = std::move(function)](std::string_view text) { function.CallLogged(text); });
}

void AnimationEventUtil::RemoveStringEventListener(host::Ref<host::SceneObject> gameObject) {
  // This drops every listener in `Raised` at once, whoever added it; the authored calls stay.
  if (auto* const event = EventOf(gameObject)) event->Raised.Clear();
}

}  // namespace Corvane
