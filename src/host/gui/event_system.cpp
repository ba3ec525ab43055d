/*
 * Turns each input event into calls on the handlers of scene objects. Keys and text go to the
 * selected object alone; everything else updates the state kept for its pointer, casts a ray,
 * settles hovering and then becomes a press, scroll, drag or release. One `PointerEvent` lives
 * from a press until the next press of that pointer, so what `Press` stores in it decides what
 * `Drag` and `Release` do later. Receivers are looked up by climbing from the object that was hit,
 * while sending reaches one object only.
 */
#include "host/gui/event_system.h"

#include "host/base/type.h"
#include "host/base/world.h"

namespace host {
namespace {

template <class Handler>
void Tell(const Ref<SceneObject>& object, void (Handler::*handle)(PointerEvent&), PointerEvent& event) {
  // Every running handler of this kind on the object is called, not just the first. An empty
  // reference does nothing, so callers need not test what `Receiver` returned.
  if (object) ForEachRunning<Handler>(*object, [&](Handler& handler) { (handler.*handle)(event); });
}

bool Claims(const auto&) { return true; }
// Overload resolution prefers this to the generic one for a `DragHandler`. One that declines is
// passed over by `Receiver`, so a drag can go to an object further up.
bool Claims(const DragHandler& handler) { return handler.ClaimsDrags(); }

/// The first object with such a handler, from this one upwards.
template <class Handler>
SceneObject* Receiver(const Ref<SceneObject>& object) {
  for (Transform* at = object ? &object->GetTransform() : nullptr; at; at = at->Parent()) {
    bool claimed = false;
    // The loop over the handlers cannot stop early, so the answers are joined: one claiming
    // handler is enough for the object.
    ForEachRunning<Handler>(at->Owner(), [&](const Handler& handler) { claimed = claimed || Claims(handler); });
    if (claimed) return &at->Owner();
  }
  return nullptr;
}

}  // namespace

void PointerEvent::Describe(Type<PointerEvent>& type) {
  type.Constructor<>();
  type.Property("Pointer", &PointerEvent::pointer);
  type.Field("Position", &PointerEvent::position);
  type.Property("Delta", &PointerEvent::delta);
  type.Property("PressPosition", &PointerEvent::press_position);
  type.Property("Scroll", &PointerEvent::scroll);
  type.Property("Hit", &PointerEvent::hit);
  type.Property("PressCamera", &PointerEvent::press_camera);
  type.Property("Pressed", &PointerEvent::pressed);
  type.Property("Dragged", &PointerEvent::dragged);
  type.Property("IsDragging", &PointerEvent::dragging);
}

void EventSystem::Describe(Type<EventSystem>& type) {
  type.StaticProperty("DragThreshold", &DragThreshold, &SetDragThreshold);
  type.StaticProperty("Selected", &Selected, &SetSelected);
  type.Static("IsOverUI", &IsOverUI);
}

EventSystem::EventSystem() {
  PlayerInput::Received().Add([this](const InputEvent& input) { OnInput(input); });
}

EventSystem& EventSystem::Current() { return World::Get<EventSystem>(); }

int EventSystem::DragThreshold() { return Current().drag_threshold_; }

void EventSystem::SetDragThreshold(int pixels) { Current().drag_threshold_ = pixels; }

SceneObject* EventSystem::Selected() { return Current().selected_.Get(); }

void EventSystem::SetSelected(SceneObject* object) {
  // A reference, not a copy: the last test below must see a selection made by a handler during
  // `OnDeselect`.
  Ref<SceneObject>& selected = Current().selected_;
  if (selected == object) return;
  const auto event = std::make_shared<PointerEvent>();
  // The member changes before the old object is told, so its handler already reads the new
  // selection. Choosing what is already selected has returned above and tells nobody.
  Tell(std::exchange(selected, object), &SelectHandler::OnDeselect, *event);
  // Whatever was deselected may have chosen something else.
  if (selected == object) Tell(object, &SelectHandler::OnSelect, *event);
}

void EventSystem::Send(SceneObject* object, UIEventKind kind, PointerEvent& event) {
  using enum UIEventKind;
  // There is no default case: a value outside the enumeration sends nothing.
  switch (kind) {
    case PointerEnter:
      return Tell(object, &HoverHandler::OnPointerEnter, event);
    case PointerExit:
      return Tell(object, &HoverHandler::OnPointerExit, event);
    case PointerDown:
      return Tell(object, &PressHandler::OnPointerDown, event);
    case PointerUp:
      return Tell(object, &PressHandler::OnPointerUp, event);
    case PointerClick:
      return Tell(object, &ClickHandler::OnPointerClick, event);
    case UIEventKind::Drag:
      return Tell(object, &DragHandler::OnDrag, event);
    case Drop:
      return Tell(object, &DropHandler::OnDrop, event);
    case Scroll:
      return Tell(object, &ScrollHandler::OnScroll, event);
    case Select:
      return Tell(object, &SelectHandler::OnSelect, event);
    case Deselect:
      return Tell(object, &SelectHandler::OnDeselect, event);
    case PotentialDrag:
      return Tell(object, &DragHandler::OnPotentialDrag, event);
    case BeginDrag:
      return Tell(object, &DragHandler::OnBeginDrag, event);
    case EndDrag:
      return Tell(object, &DragHandler::OnEndDrag, event);
  }
}

void EventSystem::OnInput(const InputEvent& input) {
  const bool typed = input.kind == InputEvent::Kind::Text || input.kind == InputEvent::Kind::Key;
  typed ? OnKeyboard(input) : OnPointer(input);
}

void EventSystem::OnKeyboard(const InputEvent& input) {
  // The selected object alone gets keys and text. They do not climb to its parents.
  if (!selected_) return;
  ForEachRunning<KeyboardHandler>(*selected_, [&](KeyboardHandler& handler) {
    input.kind == InputEvent::Kind::Text ? handler.OnText(input.text) : handler.OnKey(input.key);
  });
}

void EventSystem::OnPointer(const InputEvent& input) {
  using Kind = InputEvent::Kind;
  Pointer& pointer = pointers_[input.pointer];
  if (input.kind == Kind::Press) {
    // Its release went missing, as it may when a window loses the mouse: end that press without a click.
    pointer.event->clicked = nullptr;
    // The old event still holds the last known hit, so the press is ended there, before a new
    // event replaces it.
    if (std::exchange(pointer.down, true)) Release(*pointer.event);
    pointer.event = std::make_shared<PointerEvent>();
  }

  // Bound only now, because a press has just replaced the object that `pointer.event` owns.
  PointerEvent& event = *pointer.event;
  const std::vector<GraphicHit> hits = RaycastAll(input.position);
  // Over no graphic this is an empty hit. Hovering then ends, and each `Receiver` finds null.
  const GraphicHit front = hits.empty() ? GraphicHit() : hits.front();
  event.pointer = input.pointer;
  // A press starts with no movement, since the new event has no earlier position to measure from.
  event.delta = input.kind == Kind::Press ? Vector2() : input.position - event.position;
  event.position = input.position;
  event.scroll = input.scroll;
  event.hit = front.object;
  // Hovering is settled before the press, so a finger that lands on an object sends it
  // PointerEnter before PointerDown.
  Hover(pointer, front.object.Get());

  if (input.kind == Kind::Press) {
    event.press_camera = front.camera;
    return Press(event);
  }
  if (input.kind == Kind::Scroll) return Send(Receiver<ScrollHandler>(event.hit), UIEventKind::Scroll, event);
  // A release that also moved drags first, so the last step is not lost.
  if (pointer.down && event.delta != Vector2()) Drag(event);
  if (input.kind != Kind::Release) return;
  // A release without a press before it sends no PointerUp, click or drop.
  if (std::exchange(pointer.down, false)) Release(event);
  // A lifted finger is over nothing, whereas the mouse goes on hovering.
  if (input.pointer != kMousePointer) Hover(pointer, nullptr);
}

void EventSystem::Press(PointerEvent& event) {
  event.press_position = event.position;
  // Pressing elsewhere deselects, ahead of PointerDown, whose handler may then select something.
  // Nothing is selected here.
  if (selected_ != Receiver<SelectHandler>(event.hit)) SetSelected(nullptr);
  event.clicked = Receiver<ClickHandler>(event.hit);
  event.pressed = Receiver<PressHandler>(event.hit);
  // An object that takes clicks but no presses still counts as pressed. If it is also the one
  // dragged, the comparison in `Drag` finds them equal and leaves its click alone.
  if (!event.pressed) event.pressed = event.clicked;
  event.dragged = Receiver<DragHandler>(event.hit);
  Send(event.pressed.Get(), UIEventKind::PointerDown, event);
  // Sent before any movement, and before `Drag` first reads `use_drag_threshold`.
  Send(event.dragged.Get(), UIEventKind::PotentialDrag, event);
}

void EventSystem::Drag(PointerEvent& event) const {
  if (!event.dragged) return;
  if (!event.dragging) {
    // Measured from the press, not from the last event. With a threshold of 10, a move from (0, 0)
    // to (6, 7) is about 9.2 and waits; (6, 8) is exactly 10 and begins the drag.
    if (event.use_drag_threshold && glm::distance(event.position, event.press_position) < drag_threshold_) return;
    event.dragging = true;
    Send(event.dragged.Get(), UIEventKind::BeginDrag, event);
    // A row that is pressed to scroll its list is let go, and is not clicked.
    if (event.pressed != event.dragged) {
      event.clicked = nullptr;
      // Emptying `pressed` keeps `Release` from sending a second PointerUp.
      Send(std::exchange(event.pressed, nullptr).Get(), UIEventKind::PointerUp, event);
    }
  }
  // The move that passes the threshold sends both BeginDrag and Drag.
  Send(event.dragged.Get(), UIEventKind::Drag, event);
}

void EventSystem::Release(PointerEvent& event) {
  Send(event.pressed.Get(), UIEventKind::PointerUp, event);
  // A click needs the same receiver at both ends. Pressing a button's icon and releasing over its
  // label clicks, because both climb to the button.
  if (event.clicked && event.clicked == Receiver<ClickHandler>(event.hit)) {
    Send(event.clicked.Get(), UIEventKind::PointerClick, event);
  }
  if (!event.dragging) return;
  Send(Receiver<DropHandler>(event.hit), UIEventKind::Drop, event);
  Send(event.dragged.Get(), UIEventKind::EndDrag, event);
  // Cleared last, so the handlers of Drop and EndDrag still see the drag as in progress.
  event.dragging = false;
}

void EventSystem::Hover(Pointer& pointer, SceneObject* object) {
  std::vector<Ref<SceneObject>> now;
  // Parents count as hovered too. `Send` does not climb, so each of them is listed.
  for (Transform* at = object ? &object->GetTransform() : nullptr; at; at = at->Parent()) now.emplace_back(at->Owner());
  const std::vector<Ref<SceneObject>> before = std::exchange(pointer.hovered, now);
  const auto tell_those_missing = [&](const auto& these, const auto& from, UIEventKind kind) {
    for (const Ref<SceneObject>& one : these) {
      if (std::ranges::find(from, one) == from.end()) Send(one.Get(), kind, *pointer.event);
    }
  };
  // Only the differences are told, exits first. Going from A to its sibling B in a panel P
  // compares {A, P} with {B, P}: A is left, B is entered and P hears nothing.
  tell_those_missing(before, now, UIEventKind::PointerExit);
  tell_those_missing(now, before, UIEventKind::PointerEnter);
}

}  // namespace host
