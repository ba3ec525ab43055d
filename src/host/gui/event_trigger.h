#pragma once

#include <functional>
#include <vector>

#include "host/gui/selectable.h"

namespace host {

/// Passes the events that reach its object on to listeners. It handles every kind, so none gets past it to the objects
/// above. Main thread only.
class EventTrigger final : public Component,
                           public HoverHandler,
                           public PressHandler,
                           public ClickHandler,
                           public DragHandler,
                           public DropHandler,
                           public ScrollHandler,
                           public SelectHandler {
 public:
  using Listener = std::function<void(PointerEvent&)>;

  static void Describe(Type<EventTrigger>& type);

  /// Listeners run in the order of adding, after the authored calls. One for an unknown kind never runs.
  void Add(UIEventKind kind, Listener listener);
  /// Removes the listeners and the authored calls.
  void Clear();

  void OnPointerEnter(PointerEvent& event) override { Raise(UIEventKind::PointerEnter, event); }
  void OnPointerExit(PointerEvent& event) override { Raise(UIEventKind::PointerExit, event); }
  void OnPointerDown(PointerEvent& event) override { Raise(UIEventKind::PointerDown, event); }
  void OnPointerUp(PointerEvent& event) override { Raise(UIEventKind::PointerUp, event); }
  void OnPointerClick(PointerEvent& event) override { Raise(UIEventKind::PointerClick, event); }
  void OnPotentialDrag(PointerEvent& event) override { Raise(UIEventKind::PotentialDrag, event); }
  void OnBeginDrag(PointerEvent& event) override { Raise(UIEventKind::BeginDrag, event); }
  void OnDrag(PointerEvent& event) override { Raise(UIEventKind::Drag, event); }
  void OnEndDrag(PointerEvent& event) override { Raise(UIEventKind::EndDrag, event); }
  void OnDrop(PointerEvent& event) override { Raise(UIEventKind::Drop, event); }
  void OnScroll(PointerEvent& event) override { Raise(UIEventKind::Scroll, event); }
  void OnSelect(PointerEvent& event) override { Raise(UIEventKind::Select, event); }
  void OnDeselect(PointerEvent& event) override { Raise(UIEventKind::Deselect, event); }

 private:
  struct AuthoredEntry {
    static void Describe(Type<AuthoredEntry>& type);

    UIEventKind kind = UIEventKind::PointerClick;
    std::vector<AuthoredCall> calls;
  };

  void Raise(UIEventKind kind, PointerEvent& event);

  std::vector<AuthoredEntry> authored_;
  Event<UIEventKind, PointerEvent&> listeners_;
};

}  // namespace host
