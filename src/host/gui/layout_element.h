#pragma once

#include "host/gui/layout.h"

namespace host {

/// Says by hand how much room its object wants, or keeps it out of its parent's layout. Main thread only.
class LayoutElement final : public LayoutComponent, public LayoutSource {
 public:
  static void Describe(Type<LayoutElement>& type);

  bool IgnoresLayout() const { return ignore_; }
  void SetIgnoresLayout(bool ignore) { ChangeLayout(ignore_, ignore); }

  // A negative width or height leaves that to the object's other components.
  void SetMinSize(Vector2 size) { ChangeLayout(min_, size); }
  void SetPreferredSize(Vector2 size) { ChangeLayout(preferred_, size); }
  void SetFlexibleSize(Vector2 shares) { ChangeLayout(flexible_, shares); }

  LayoutSizes Measure(Axis axis) const override { return {min_[axis], preferred_[axis], flexible_[axis]}; }
  bool OverridesOthers() const override { return true; }

 private:
  Vector2 min_{-1};
  Vector2 preferred_{-1};
  Vector2 flexible_{-1};
  bool ignore_ = false;
};

enum class FitMode { Unconstrained, MinSize, PreferredSize };

/// Sizes its rectangle to what its object wants. Main thread only.
class SizeFitter : public LayoutComponent, public SelfLayout {
 public:
  static void Describe(Type<SizeFitter>& type);

  FitMode Mode(Axis axis) const { return axis == kHorizontal ? horizontal_ : vertical_; }
  void SetMode(Axis axis, FitMode mode) { ChangeLayout(axis == kHorizontal ? horizontal_ : vertical_, mode); }

  void FitSelf(Axis axis) override;

 private:
  FitMode horizontal_ = FitMode::Unconstrained;
  FitMode vertical_ = FitMode::Unconstrained;
};

}  // namespace host
