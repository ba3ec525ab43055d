/*
 * Hands pointer events to the handlers added to a relay, together with the table it holds at that
 * moment. Handlers run only while the relay is active and enabled.
 */
#include "ui/bridge/event_relays.h"

#include "host/gui/scroll_view.h"

namespace ZephonEngine {

void EventRelay::Invoke(const Handlers& handlers, host::PointerEvent& data) const {
  // A copy of the table, since a handler may clear it.
  if (EventEnable()) host::LogExceptions([&] { handlers.Raise(host::ScriptTable(Table), data); });
}

void UIDragEvent::Clear() {
  for (Handlers* handlers : {&beginDragEvent, &dragEvent, &endDragEvent}) handlers->Clear();
  Table.Reset();
}

void UIDragEvent::Relay(const Handlers& handlers, void (DragHandler::*handle)(host::PointerEvent&),
                        host::PointerEvent& data) {
  // The scroll view gets the drag even when the handlers were skipped or one threw, because Invoke
  // logs the exception instead of passing it on.
  Invoke(handlers, data);
  if (DragHandler* view = Owner().GetComponentInParent<host::ScrollView>()) (view->*handle)(data);
}

void UIPointerEvent::Clear() {
  for (Handlers* handlers : {&pointerDownEvent, &pointerUpEvent, &pointerClickEvent}) handlers->Clear();
  Table.Reset();
}

}  // namespace ZephonEngine
