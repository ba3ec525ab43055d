/*
 * Maps a pointer position to a number in a range, and that number to the anchors of a fill and a
 * handle. A press is handled as a drag, so the value jumps to the finger at once. SetValue limits
 * and stores the value, shows it and then raises ValueChanged; changing either bound sends the
 * current value through it again.
 */
#include "host/gui/slider.h"

#include "host/base/type.h"

namespace host {
namespace {

void AnchorAlong(RectTransform& rect, Axis axis, float from, float to) {
  Vector2 min = rect.AnchorMin(), max = rect.AnchorMax();
  min[axis] = from;
  max[axis] = to;
  rect.SetAnchors(min, max);
}

}  // namespace

void Slider::Describe(Type<Slider>& type) {
  type.Authored("value", &Slider::value_);
  type.Authored("min", &Slider::min_);
  type.Authored("max", &Slider::max_);
  type.Authored("wholeNumbers", &Slider::whole_numbers_);
  type.Authored("vertical", &Slider::vertical_);
  type.Authored("fill", &Slider::fill_);
  type.Authored("handle", &Slider::handle_);

  type.Property("Value", &Slider::GetValue, &Slider::SetValue);
  type.Property("NormalizedValue", &Slider::NormalizedValue, &Slider::SetNormalizedValue);
  type.Property("MinValue", &Slider::MinValue, &Slider::SetMinValue);
  type.Property("MaxValue", &Slider::MaxValue, &Slider::SetMaxValue);
}

void Slider::SetValue(float value) {
  const bool changed = Change(value_, Allowed(value));
  // Shown even when the value is the same, since a new bound moves it: 5 goes from the middle to a
  // quarter when a range of 0 to 10 becomes 0 to 20.
  ShowValue();
  if (changed) ValueChanged.Raise(value_);
}

void Slider::SetMinValue(float min) {
  min_ = min;
  SetValue(value_);
}

void Slider::SetMaxValue(float max) {
  max_ = max;
  SetValue(value_);
}

void Slider::OnPointerDown(PointerEvent& event) {
  Selectable::OnPointerDown(event);
  OnDrag(event);
}

void Slider::OnDrag(PointerEvent& event) {
  if (!Responds()) return;
  // The handle is anchored in its parent, so measuring there puts it under the finger. Without
  // such a parent the slider's own rectangle serves.
  const RectTransform& track = handle_ && handle_->ParentRect() ? *handle_->ParentRect() : GetRect();
  if (const std::optional<Vector2> point = track.ScreenToLocal(event.position, event.press_camera.Get())) {
    const Axis axis = GetAxis();
    // On a track from -50 to 50, a point at 25 gives 0.75.
    SetNormalizedValue(InverseLerp(track.LocalRect().Min()[axis], track.LocalRect().Max()[axis], (*point)[axis]));
  }
}

void Slider::OnEnable() {
  Selectable::OnEnable();
  // Assigned without SetValue, so enabling raises no event even when the authored value has to be
  // limited.
  value_ = Allowed(value_);
  ShowValue();
}

float Slider::Allowed(float value) const {
  // With fmax, a value that is not a number becomes the minimum.
  const float clamped = std::fmin(std::fmax(value, min_), max_);
  return whole_numbers_ ? std::round(clamped) : clamped;
}

void Slider::ShowValue() {
  if (fill_) AnchorAlong(*fill_, GetAxis(), 0, NormalizedValue());
  // Both anchors are equal, so the handle keeps its own size along the axis while the fill
  // stretches.
  if (handle_) AnchorAlong(*handle_, GetAxis(), NormalizedValue(), NormalizedValue());
}

}  // namespace host
