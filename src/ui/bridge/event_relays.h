#pragma once

#include "host/gui/pointer_event.h"
#include "host/script/script_handles.h"

// Components that pass pointer events on to handlers, together with a script's table. Main thread only.
namespace ZephonEngine {

class EventRelay : public host::Component {
 public:
  using Handlers = host::Event<const host::ScriptTable&, host::PointerEvent&>;

  bool EventEnable() const { return IsActiveAndEnabled(); }

  host::ScriptTable Table;

 protected:
  /// What a handler throws is logged.
  void Invoke(const Handlers& handlers, host::PointerEvent& data) const;
};

/// Also hands every drag to the nearest scroll view, so that a row which can be dragged still scrolls its list.
class UIDragEvent final : public EventRelay, public host::DragHandler {
 public:
  void Clear();

  void OnBeginDrag(host::PointerEvent& data) override { Relay(beginDragEvent, &DragHandler::OnBeginDrag, data); }
  void OnDrag(host::PointerEvent& data) override { Relay(dragEvent, &DragHandler::OnDrag, data); }
  void OnEndDrag(host::PointerEvent& data) override { Relay(endDragEvent, &DragHandler::OnEndDrag, data); }

  Handlers beginDragEvent;
  Handlers dragEvent;
  Handlers endDragEvent;

 private:
  void Relay(const Handlers& handlers, void (DragHandler::*handle)(host::PointerEvent&), host::PointerEvent& data);
};

class UIPointerEvent final : public EventRelay, public host::PressHandler, public host::ClickHandler {
 public:
  void Clear();

  void OnPointerDown(host::PointerEvent& data) override { Invoke(pointerDownEvent, data); }
  void OnPointerUp(host::PointerEvent& data) override { Invoke(pointerUpEvent, data); }
  void OnPointerClick(host::PointerEvent& data) override { Invoke(pointerClickEvent, data); }

  Handlers pointerDownEvent;
  Handlers pointerUpEvent;
  Handlers pointerClickEvent;
};

}  // namespace ZephonEngine
