/*
 * Registers the fields and properties of two layout components, and sizes a rectangle to its
 * measured wants. Authored names bind straight to the fields, while the properties write through
 * setters that go by ChangeLayout. Fitting measures the object's own rectangle on one axis and
 * writes the result back to it.
 */
#include "host/gui/layout_element.h"

#include "host/base/type.h"

namespace host {

void LayoutElement::Describe(Type<LayoutElement>& type) {
  type.Authored("min", &LayoutElement::min_);
  type.Authored("preferred", &LayoutElement::preferred_);
  type.Authored("flexible", &LayoutElement::flexible_);
  type.Authored("ignore", &LayoutElement::ignore_);

  type.Property("MinSize", &LayoutElement::min_, &LayoutElement::SetMinSize);
  type.Property("PreferredSize", &LayoutElement::preferred_, &LayoutElement::SetPreferredSize);
  type.Property("FlexibleSize", &LayoutElement::flexible_, &LayoutElement::SetFlexibleSize);
  type.Property("IgnoreLayout", &LayoutElement::ignore_, &LayoutElement::SetIgnoresLayout);
}

void SizeFitter::Describe(Type<SizeFitter>& type) {
  type.Authored("horizontal", &SizeFitter::horizontal_);
  type.Authored("vertical", &SizeFitter::vertical_);
  type.Property("Horizontal", &SizeFitter::horizontal_,
                [](SizeFitter& self, FitMode mode) { self.SetMode(kHorizontal, mode); });
  type.Property("Vertical", &SizeFitter::vertical_,
                [](SizeFitter& self, FitMode mode) { self.SetMode(kVertical, mode); });
}

void SizeFitter::FitSelf(Axis axis) {
  if (Mode(axis) == FitMode::Unconstrained) return;
  const LayoutSizes sizes = MeasureLayout(GetRect(), axis);
  // SetSize takes off the room between the anchors, so even a stretched rectangle ends up at the
  // measured size.
  GetRect().SetSize(axis, Mode(axis) == FitMode::MinSize ? sizes.min : sizes.preferred);
}

}  // namespace host
