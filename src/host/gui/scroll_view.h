#pragma once

#include "host/base/event.h"
#include "host/gui/pointer_event.h"
#include "host/gui/ui_component.h"

namespace host {

/// What happens at the ends of the content.
enum class ScrollMovement { Unrestricted, Elastic, Clamped };

/// Moves a content rectangle within a viewport, by drags, by the wheel and by its own momentum. It does not clip: that
/// takes a `RectClip`. Main thread only.
class ScrollView : public UIComponent, public DragHandler, public ScrollHandler {
 public:
  static void Describe(Type<ScrollView>& type);

  /// Null when it has none; it then does nothing.
  RectTransform* Content() const { return content_.Get(); }
  void SetContent(RectTransform* content) { content_ = content; }
  /// Its own rectangle unless it has been given another.
  RectTransform& Viewport() const { return viewport_ ? *viewport_ : GetRect(); }

  bool Scrolls(Axis axis) const { return axis == kHorizontal ? horizontal_ : vertical_; }
  void SetScrolls(Axis axis, bool scrolls) { (axis == kHorizontal ? horizontal_ : vertical_) = scrolls; }
  ScrollMovement Movement() const { return movement_; }
  void SetMovement(ScrollMovement movement) { movement_ = movement; }

  /// From 0 at the left and at the bottom to 1 at the right and at the top; beyond that while it is pulled past an end.
  Vector2 NormalizedPosition() const;
  void SetNormalizedPosition(Vector2 position);
  void SetNormalizedPosition(Axis axis, float position);

  /// Of the content, in units a second.
  Vector2 Velocity() const { return velocity_; }
  void StopMovement() { velocity_ = {}; }
  bool IsDragging() const { return dragging_; }

  void OnPotentialDrag(PointerEvent&) override { StopMovement(); }
  void OnBeginDrag(PointerEvent& event) override;
  void OnDrag(PointerEvent& event) override;
  void OnEndDrag(PointerEvent&) override { dragging_ = false; }
  void OnScroll(PointerEvent& event) override;

  /// Raised with the normalized position, after the frame's updates, when the content or the viewport has changed.
  Event<Vector2> ValueChanged;

 protected:
  /// Glides, springs back, and raises `ValueChanged`.
  void LateUpdate() override;
  void OnDisable() override;

  /// Every move by a drag, the wheel or momentum goes through here. It leaves an axis alone that does not scroll.
  virtual void SetContentPosition(Vector2 anchored_position);

 private:
  /// In the viewport's space, and never smaller than the viewport.
  Rect ContentBounds() const;
  /// What would bring the content back within its ends, were it at that position.
  Vector2 Overshoot(Vector2 anchored_position) const;
  void Coast(float seconds);

  Ref<RectTransform> content_;
  Ref<RectTransform> viewport_;
  bool horizontal_ = true;
  bool vertical_ = true;
  ScrollMovement movement_ = ScrollMovement::Elastic;
  bool inertia_ = true;
  /// The seconds that springing back takes.
  float elasticity_ = 0.1f;
  /// The share of its speed that is left after a second.
  float deceleration_ = 0.135f;

  Vector2 velocity_;
  bool dragging_ = false;
  Vector2 drag_pointer_start_;
  Vector2 drag_content_start_;
  /// As of the last frame.
  Vector2 last_position_;
  Rect last_content_;
  Rect last_view_;
};

}  // namespace host
