/*
 * Turns pointer events and elapsed time into anchored positions for a content rectangle. The drag
 * and wheel handlers work out a wanted position, correct it by Overshoot and pass it to
 * SetContentPosition. LateUpdate has Coast do the same for momentum, but during a drag it measures
 * the velocity that Coast will use afterwards. Limits, normalized positions and change detection
 * all compare ContentBounds with the viewport's rectangle, both in the viewport's space.
 * ValueChanged is raised from LateUpdate alone, so several moves in a frame give one event.
 */
#include "host/gui/scroll_view.h"

#include "host/base/game_time.h"
#include "host/base/smoothing.h"
#include "host/base/type.h"
#include "host/gui/rebuild_queue.h"

namespace host {
namespace {

/// Less than this is a rounding error.
constexpr float kNegligible = 0.001f;
/// In units a second; anything slower stops.
constexpr float kLeastSpeed = 1;
constexpr float kUnitsPerNotch = 60;
/// How quickly the speed of a drag follows the finger, per second.
constexpr float kSpeedTracking = 10;
constexpr float kRubberStiffness = 0.55f;

/// How far the content follows a pull past its end: less and less, and never by more than the view's size.
float Rubber(float pull, float view_size) {
  // In a view of 100, a pull of 100 gives 55 * 100 / (55 + 100), about 35. The test for a view
  // without size avoids dividing zero by zero.
  return view_size > 0 ? pull * kRubberStiffness * view_size / (std::abs(pull) * kRubberStiffness + view_size) : 0;
}

}  // namespace

void ScrollView::Describe(Type<ScrollView>& type) {
  type.Authored("content", &ScrollView::content_);
  type.Authored("viewport", &ScrollView::viewport_);
  type.Authored("horizontal", &ScrollView::horizontal_);
  type.Authored("vertical", &ScrollView::vertical_);
  type.Authored("movement", &ScrollView::movement_);
  type.Authored("inertia", &ScrollView::inertia_);
  type.Authored("elasticity", &ScrollView::elasticity_);
  type.Authored("deceleration", &ScrollView::deceleration_);

  type.Field("Content", &ScrollView::content_);
  type.Property("Viewport", &ScrollView::Viewport);
  type.Field("Horizontal", &ScrollView::horizontal_);
  type.Field("Vertical", &ScrollView::vertical_);
  type.Field("Movement", &ScrollView::movement_);
  type.Field("Inertia", &ScrollView::inertia_);
  type.Field("Velocity", &ScrollView::velocity_);
  type.Property("NormalizedPosition", &ScrollView::NormalizedPosition,
                Overload<Vector2>(&ScrollView::SetNormalizedPosition));
  type.Property("IsDragging", &ScrollView::IsDragging);
  type.Method("StopMovement", &ScrollView::StopMovement);
}

Vector2 ScrollView::NormalizedPosition() const {
  if (!content_) return {};
  const Rect content = ContentBounds(), view = Viewport().LocalRect();
  Vector2 position;
  for (const Axis axis : kAxes) {
    const float hidden = content.Size()[axis] - view.Size()[axis];
    const float passed = view.Min()[axis] - content.Min()[axis];
    // With a content of 300 in a view of 100, 200 are hidden; if its low edge lies 50 below the
    // view's, the position is 0.25. When nothing is hidden there is no range to divide by, so the
    // result is 0, or 1 if the content sits below its place.
    position[axis] = hidden > kNegligible ? passed / hidden : passed > kNegligible ? 1 : 0;
  }
  return position;
}

void ScrollView::SetNormalizedPosition(Vector2 position) {
  for (const Axis axis : kAxes) SetNormalizedPosition(axis, position[axis]);
}

void ScrollView::SetNormalizedPosition(Axis axis, float position) {
  if (!content_ || !std::isfinite(position)) return;
  // Whoever has just filled the content means its new size.
  if (!RebuildQueue::Current().PendingLayouts().empty()) RebuildQueue::Flush();
  const Rect content = ContentBounds(), view = Viewport().LocalRect();
  Vector2 shift;
  // The inverse of NormalizedPosition. With 200 hidden and the low edge at -50, asking for 0.5
  // gives a shift of -50, which puts that edge at -100. Positions outside 0 to 1 are not clamped.
  shift[axis] = view.Min()[axis] - position * (content.Size()[axis] - view.Size()[axis]) - content.Min()[axis];
  // Writing back what was read must change nothing, however long the content is.
  if (std::abs(shift[axis]) <= kNegligible + 4 * std::numeric_limits<float>::epsilon() * content.Size()[axis]) return;
  // Set directly and not through SetContentPosition, so this also works on an axis that does not
  // scroll.
  content_->SetAnchoredPosition(content_->AnchoredPosition() + shift);
  velocity_[axis] = 0;
}

void ScrollView::OnBeginDrag(PointerEvent& event) {
  if (!content_ || !IsActiveAndEnabled()) return;
  const std::optional<Vector2> point = Viewport().ScreenToLocal(event.position, event.press_camera.Get());
  dragging_ = point.has_value();
  drag_pointer_start_ = point.value_or(Vector2());
  // Starting last_position_ here keeps moves made before the drag out of the speed measured for
  // it.
  drag_content_start_ = last_position_ = content_->AnchoredPosition();
}

void ScrollView::OnDrag(PointerEvent& event) {
  if (!dragging_ || !content_) return;
  const std::optional<Vector2> point = Viewport().ScreenToLocal(event.position, event.press_camera.Get());
  if (!point) return;
  // Taken from where the drag began and not from the last event, so rounding does not build up and
  // a finger that returns brings the content back with it.
  Vector2 position = drag_content_start_ + (*point - drag_pointer_start_);
  const Vector2 overshoot = Overshoot(position);
  position += overshoot;
  if (movement_ == ScrollMovement::Elastic) {
    // The overshoot has just put the content at its end; this gives part of the pull back. At 100
    // past the low end of a view of 100, the overshoot is -100 and the content rests about 35 past
    // the end.
    for (const Axis axis : kAxes) position[axis] -= Rubber(overshoot[axis], Viewport().Size()[axis]);
  }
  SetContentPosition(position);
}

void ScrollView::OnScroll(PointerEvent& event) {
  if (!content_) return;
  // A plain wheel also moves a view that scrolls only sideways.
  const Vector2 notches = vertical_ ? event.scroll : Vector2(event.scroll.x - event.scroll.y, 0);
  const Vector2 position = content_->AnchoredPosition() - notches * kUnitsPerNotch;
  StopMovement();
  SetContentPosition(position + Overshoot(position));
}

void ScrollView::LateUpdate() {
  if (!content_ || !FindRect()) return;
  const float seconds = Time::UnscaledDeltaTime();
  if (!dragging_) Coast(seconds);
  // Coast moves the content through a virtual method, so the reference is tested again before it
  // is used.
  if (!content_) return;

  const Vector2 moved = content_->AnchoredPosition() - std::exchange(last_position_, content_->AnchoredPosition());
  // Moves a share of the way to the newest speed, a sixth at 60 frames a second, so one uneven
  // frame does not decide the glide. A frame of no length is skipped because of the division.
  if (dragging_ && inertia_ && seconds > 0) velocity_ = Lerp(velocity_, moved / seconds, seconds * kSpeedTracking);
  // Both comparisons are made before the test below. Joined by || there, a change of the content
  // would leave last_view_ out of date and could raise the event again a frame later.
  const bool content_changed = Change(last_content_, ContentBounds());
  const bool view_changed = Change(last_view_, Viewport().LocalRect());
  // The bounds of a very long content are too coarse to show a small move.
  if (content_changed || view_changed || moved != Vector2()) ValueChanged.Raise(NormalizedPosition());
}

void ScrollView::OnDisable() {
  // Whatever is done to the content meanwhile is reported, even when the ends then bring it back to where it was.
  last_content_ = {};
  dragging_ = false;
  StopMovement();
}

void ScrollView::SetContentPosition(Vector2 anchored_position) {
  if (!content_) return;
  for (const Axis axis : kAxes) {
    // An axis that does not scroll, or a value that is not finite, keeps the content's present
    // position.
    if (!Scrolls(axis) || !std::isfinite(anchored_position[axis]))
      anchored_position[axis] = content_->AnchoredPosition()[axis];
  }
  content_->SetAnchoredPosition(anchored_position);
}

Rect ScrollView::ContentBounds() const {
  const Rect bounds = content_->BoundsIn(Viewport());
  // Content shorter than the view is grown to its size, shared out by the pivot. A height of 60 in
  // a view of 100 with the pivot at the top gains 40 below, so Overshoot holds it against the top.
  // Callers must have checked content_.
  const Vector2 lacking = glm::max(Viewport().Size() - bounds.Size(), 0.0f);
  const Vector2 min = bounds.Min() - lacking * content_->Pivot();
  return {min.x, min.y, bounds.width + lacking.x, bounds.height + lacking.y};
}

Vector2 ScrollView::Overshoot(Vector2 anchored_position) const {
  Vector2 overshoot;
  if (movement_ == ScrollMovement::Unrestricted) return overshoot;
  const Rect content = ContentBounds(), view = Viewport().LocalRect();
  const Vector2 shift = anchored_position - content_->AnchoredPosition();
  // Taken from the corner itself where that is the edge: the low edge plus a very great length is too coarse.
  const Vector2 corner = Viewport().InverseTransformPoint(content_->WorldCorners()[2]);
  // The corner serves only content more than 1 longer than the view. Shorter content may have been
  // grown by ContentBounds, and its real corner would miss that.
  const Vector2 high_edge = glm::mix(content.Max(), corner, glm::greaterThan(content.Size(), view.Size() + 1.0f));
  for (const Axis axis : kAxes) {
    if (!Scrolls(axis)) continue;
    const float low_gap = content.Min()[axis] + shift[axis] - view.Min()[axis];
    const float high_gap = view.Max()[axis] - high_edge[axis] - shift[axis];
    // Negative moves the content back down or left, positive up or right. A low edge 20 inside the
    // view gives -20; a high edge 30 short of the view's gives 30.
    overshoot[axis] = low_gap > kNegligible ? -low_gap : high_gap > kNegligible ? high_gap : 0;
  }
  return overshoot;
}

void ScrollView::Coast(float seconds) {
  Vector2 position = content_->AnchoredPosition();
  const Vector2 overshoot = Overshoot(position);
  if (overshoot == Vector2() && velocity_ == Vector2()) return;

  for (const Axis axis : kAxes) {
    float& speed = velocity_[axis];
    if (movement_ == ScrollMovement::Elastic && overshoot[axis] != 0) {
      const float rest = position[axis] + overshoot[axis];
      // The speed of the glide carries into the spring, so content that runs past its end slows
      // down and returns without a jolt.
      position[axis] = SmoothDamp(position[axis], rest, speed, elasticity_, seconds);
      if (std::abs(speed) < kLeastSpeed && std::abs(position[axis] - rest) < kLeastSpeed) {
        position[axis] = rest;
        speed = 0;
      }
    } else {
      // Raising to the power of the elapsed time makes the decay independent of the frame rate: at
      // 0.135, a speed of 1000 is about 367 after half a second and 135 after a whole one.
      speed = inertia_ && std::abs(speed) >= kLeastSpeed ? speed * std::pow(deceleration_, seconds) : 0;
      position[axis] += speed * seconds;
    }
  }
  // Elastic content may glide past its end, to be sprung back in later frames; clamped content is
  // corrected before it is placed.
  if (movement_ == ScrollMovement::Clamped) position += Overshoot(position);
  SetContentPosition(position);
}

}  // namespace host
