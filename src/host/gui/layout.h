#pragma once

#include "host/gui/ui_component.h"

// How rectangles are sized by what they hold. All widths are settled before any height, so a height may depend on a
// width. Main thread only.
namespace host {

/// The room that something wants along one axis. A negative number leaves the matter to others.
struct LayoutSizes {
  float min = -1;
  float preferred = -1;
  /// Its share of the room that is left over.
  float flexible = -1;
};

/// A component that says how much room its object wants.
class LayoutSource {
 public:
  virtual LayoutSizes Measure(Axis axis) const = 0;
  /// True for one whose wishes replace those of the others on its object.
  virtual bool OverridesOthers() const { return false; }

 protected:
  ~LayoutSource() = default;
};

/// A component that sizes its own rectangle.
class SelfLayout {
 public:
  virtual void FitSelf(Axis axis) = 0;

 protected:
  ~SelfLayout() = default;
};

/// A component that places the rectangles of its children.
class ChildLayout {
 public:
  virtual void PlaceChildren(Axis axis) = 0;

 protected:
  ~ChildLayout() = default;
};

/// The base of the components that do nothing but take part in layout.
class LayoutComponent : public UIComponent {
 protected:
  void OnEnable() override { SetLayoutDirty(); }
  void OnDisable() override { SetLayoutDirty(); }

  /// For setters: stores the value and, when it is a new one, marks the layout.
  template <class T>
  void ChangeLayout(T& member, T value) {
    if (Change(member, value)) SetLayoutDirty();
  }
};

/// What the running components of the rectangle's object want together. Nothing in it is negative, and the preferred
/// size is never below the least.
LayoutSizes MeasureLayout(const RectTransform& rect, Axis axis);

/// Whether its object sizes itself or places its children.
bool ControlsLayout(const RectTransform& rect);

/// Lays out the rectangle, and what depends on it, without waiting for the end of the frame.
void RebuildLayoutNow(RectTransform& rect);

}  // namespace host
