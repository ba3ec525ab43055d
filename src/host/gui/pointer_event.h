#pragma once

#include "host/graphics/camera.h"
#include "host/graphics/player_input.h"
#include "host/scene/scene_object.h"

namespace host {

/// What the event system tells objects of. Scripts and content rely on the numbers.
enum class UIEventKind {
  PointerEnter = 0,
  PointerExit = 1,
  PointerDown = 2,
  PointerUp = 3,
  PointerClick = 4,
  Drag = 5,
  Drop = 6,
  Scroll = 7,
  Select = 9,
  Deselect = 10,
  PotentialDrag = 12,
  BeginDrag = 13,
  EndDrag = 14,
};

/// One pointer, from its press to its release. The event system shares it with whatever script is handed it, and keeps
/// it up to date meanwhile. Positions are screen pixels. Main thread only.
class PointerEvent final : public Object {
 public:
  static void Describe(Type<PointerEvent>& type);

  int pointer = 0;
  Vector2 position;
  /// Since the last event.
  Vector2 delta;
  Vector2 press_position;
  /// In notches of the wheel.
  Vector2 scroll;

  /// The front-most graphic's object under the pointer.
  Ref<SceneObject> hit;
  /// What the pressed graphic is seen through; none on an overlay.
  Ref<Camera> press_camera;
  /// The objects that get its release, its click and its drag.
  Ref<SceneObject> pressed;
  Ref<SceneObject> clicked;
  Ref<SceneObject> dragged;

  bool dragging = false;
  /// A handler of the potential drag may clear it, to have the drag begin with the first move.
  bool use_drag_threshold = true;
};

// A running component gets the events of the interfaces that it derives from. An event goes to the first object with a
// handler for it, from the graphic that was hit upwards, and there to every such handler.

class HoverHandler {
 public:
  virtual ~HoverHandler() = default;
  /// These two reach every object above the graphic.
  virtual void OnPointerEnter(PointerEvent&) {}
  virtual void OnPointerExit(PointerEvent&) {}
};

class PressHandler {
 public:
  virtual ~PressHandler() = default;
  virtual void OnPointerDown(PointerEvent&) {}
  /// Wherever the pointer is by then; also as soon as another object begins to be dragged by it.
  virtual void OnPointerUp(PointerEvent&) {}
};

class ClickHandler {
 public:
  virtual ~ClickHandler() = default;
  virtual void OnPointerClick(PointerEvent& event) = 0;
};

class DragHandler {
 public:
  virtual ~DragHandler() = default;
  /// False for one that only listens in on the drags that another handler on its object draws there.
  virtual bool ClaimsDrags() const { return true; }
  /// At the press.
  virtual void OnPotentialDrag(PointerEvent&) {}
  virtual void OnBeginDrag(PointerEvent&) {}
  virtual void OnDrag(PointerEvent&) {}
  virtual void OnEndDrag(PointerEvent&) {}
};

class DropHandler {
 public:
  virtual ~DropHandler() = default;
  virtual void OnDrop(PointerEvent& event) = 0;
};

class ScrollHandler {
 public:
  virtual ~ScrollHandler() = default;
  virtual void OnScroll(PointerEvent& event) = 0;
};

class SelectHandler {
 public:
  virtual ~SelectHandler() = default;
  virtual void OnSelect(PointerEvent&) {}
  virtual void OnDeselect(PointerEvent&) {}
};

/// Gets what is typed while its object is the selected one.
class KeyboardHandler {
 public:
  virtual ~KeyboardHandler() = default;
  virtual void OnText(std::string_view text) = 0;
  virtual void OnKey(Key key) = 0;
};

}  // namespace host
