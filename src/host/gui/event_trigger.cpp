/*
 * Routes each kind of UI event on one object to authored calls and to listeners added in code. The
 * listeners share one list, and each is wrapped in a test for its own kind.
 */
#include "host/gui/event_trigger.h"

#include "host/base/type.h"

namespace host {

void EventTrigger::AuthoredEntry::Describe(Type<AuthoredEntry>& type) {
  type.Authored("on", &AuthoredEntry::kind);
  type.Authored("calls", &AuthoredEntry::calls);
}

void EventTrigger::Describe(Type<EventTrigger>& type) {
  type.Authored("triggers", &EventTrigger::authored_);
  type.Method("Clear", &EventTrigger::Clear);
}

void EventTrigger::Add(UIEventKind kind, Listener listener) {
  listeners_.Add([kind, listener = std::move(listener)](UIEventKind raised, PointerEvent& event) {
    if (raised == kind && listener) listener(event);
  });
}

void EventTrigger::Clear() {
  authored_.clear();
  listeners_.Clear();
}

void EventTrigger::Raise(UIEventKind kind, PointerEvent& event) {
  // By index, because a call may clear the list.
  for (std::size_t i = 0; i < authored_.size(); ++i) {
    if (authored_[i].kind == kind) AuthoredCall::InvokeAll(authored_[i].calls);
  }
  // Authored calls do not receive the event; listeners do. If an authored call clears the trigger,
  // no listener is left to run here.
  listeners_.Raise(kind, event);
}

}  // namespace host
