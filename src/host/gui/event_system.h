#pragma once

#include <map>
#include <memory>
#include <vector>

#include "host/gui/canvas.h"
#include "host/gui/pointer_event.h"

namespace host {

/// Turns the player's input into events on the objects of the UI, and knows which of them is selected. There is one,
/// which needs no object in the scene. Main thread only.
class EventSystem {
 public:
  static void Describe(Type<EventSystem>& type);

  EventSystem();

  static EventSystem& Current();

  /// How many pixels a pressed pointer must move before it drags.
  static int DragThreshold();
  static void SetDragThreshold(int pixels);

  /// Null when nothing is.
  static SceneObject* Selected();
  static void SetSelected(SceneObject* object);

  /// Every graphic under a screen point, the front-most first.
  static std::vector<GraphicHit> RaycastAll(Vector2 screen) { return Canvas::RaycastAll(screen); }
  static bool IsOverUI(Vector2 screen) { return !RaycastAll(screen).empty(); }

  /// Hands the event to the object's own handlers for it, and to none above. Null is allowed.
  static void Send(SceneObject* object, UIEventKind kind, PointerEvent& event);

 private:
  struct Pointer {
    std::shared_ptr<PointerEvent> event = std::make_shared<PointerEvent>();
    /// The object under it, and those above that.
    std::vector<Ref<SceneObject>> hovered;
    bool down = false;
  };

  void OnInput(const InputEvent& input);
  void OnKeyboard(const InputEvent& input);
  void OnPointer(const InputEvent& input);
  void Press(PointerEvent& event);
  void Drag(PointerEvent& event) const;
  static void Release(PointerEvent& event);
  static void Hover(Pointer& pointer, SceneObject* object);

  std::map<int, Pointer> pointers_;
  Ref<SceneObject> selected_;
  int drag_threshold_ = 10;
};

}  // namespace host
