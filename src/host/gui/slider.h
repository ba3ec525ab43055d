#pragma once

#include "host/gui/selectable.h"

namespace host {

/// A value between two bounds, which the player sets by dragging along its rectangle. It stretches its fill, and moves
/// its handle, across their parents. Main thread only.
class Slider final : public Selectable, public DragHandler {
 public:
  static void Describe(Type<Slider>& type);

  float GetValue() const { return value_; }
  /// Clamped to the bounds, and rounded when it takes whole numbers.
  void SetValue(float value);
  /// From 0 to 1.
  float NormalizedValue() const { return InverseLerp(min_, max_, value_); }
  void SetNormalizedValue(float share) { SetValue(Lerp(min_, max_, share)); }
  float MinValue() const { return min_; }
  void SetMinValue(float min);
  float MaxValue() const { return max_; }
  void SetMaxValue(float max);

  void OnPointerDown(PointerEvent& event) override;
  void OnPotentialDrag(PointerEvent& event) override { event.use_drag_threshold = false; }
  void OnDrag(PointerEvent& event) override;

  Event<float> ValueChanged;

 private:
  void OnEnable() override;

  Axis GetAxis() const { return vertical_ ? kVertical : kHorizontal; }
  float Allowed(float value) const;
  void ShowValue();

  float value_ = 0;
  float min_ = 0;
  float max_ = 1;
  bool whole_numbers_ = false;
  bool vertical_ = false;
  Ref<RectTransform> fill_;
  Ref<RectTransform> handle_;
};

}  // namespace host
