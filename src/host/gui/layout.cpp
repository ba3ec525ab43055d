#include "host/gui/layout.h"

#include "host/gui/ui_component.h"

namespace host {
namespace {

constexpr std::array kWishes{&LayoutSizes::min, &LayoutSizes::preferred, &LayoutSizes::flexible};

void Apply(RectTransform& rect, Axis axis) {
  if (!ControlsLayout(rect)) return;
  ForEachRunning<SelfLayout>(rect.Owner(), [&](SelfLayout& layout) { layout.FitSelf(axis); });
  ForEachRunning<ChildLayout>(rect.Owner(), [&](ChildLayout& layout) { layout.PlaceChildren(axis); });
  for (Transform& child : rect.Children()) {
    if (RectTransform* child_rect = RectTransform::Of(&child)) Apply(*child_rect, axis);
  }
}

}  // namespace

LayoutSizes MeasureLayout(const RectTransform& rect, Axis axis) {
  LayoutSizes natural{0, 0, 0};
  LayoutSizes overriding;
  ForEachRunning<LayoutSource>(rect.Owner(), [&](const LayoutSource& source) {
    LayoutSizes& total = source.OverridesOthers() ? overriding : natural;
    const LayoutSizes sizes = source.Measure(axis);
    for (const auto wish : kWishes) total.*wish = std::max(total.*wish, sizes.*wish);
  });
  for (const auto wish : kWishes) {
    if (overriding.*wish >= 0) natural.*wish = overriding.*wish;
  }
  natural.preferred = std::max(natural.preferred, natural.min);
  return natural;
}

bool ControlsLayout(const RectTransform& rect) {
  return FindRunning<SelfLayout>(rect.Owner()) || FindRunning<ChildLayout>(rect.Owner());
}

void RebuildLayoutNow(RectTransform& rect) {
  for (const Axis axis : kAxes) Apply(rect, axis);
}

}  // namespace host
