/*
 * Measures what a rectangle's components want and runs the layout passes over the tree. For each
 * axis, Fit sizes from the innermost rectangles outwards, then Place sets children from the
 * outside in.
 */
#include "host/gui/layout.h"

namespace host {
namespace {

constexpr std::array kWishes{&LayoutSizes::min, &LayoutSizes::preferred, &LayoutSizes::flexible};

using Step = void (*)(RectTransform&, Axis);

// Goes down only through children that control layout. One that does not ends the walk, along with
// all below it.
void ForControllingChildren(const RectTransform& rect, Axis axis, Step step) {
  for (Transform& child : rect.Children()) {
    RectTransform* const child_rect = RectTransform::Of(&child);
    if (child_rect && ControlsLayout(*child_rect)) step(*child_rect, axis);
  }
}

/// From the inside out, so that a group finds the children that size themselves at their final sizes.
void Fit(RectTransform& rect, Axis axis) {
  ForControllingChildren(rect, axis, Fit);
  ForEachRunning<SelfLayout>(rect.Owner(), [&](SelfLayout& layout) { layout.FitSelf(axis); });
}

/// From the outside in, so that a group knows its own size.
void Place(RectTransform& rect, Axis axis) {
  ForEachRunning<ChildLayout>(rect.Owner(), [&](ChildLayout& layout) { layout.PlaceChildren(axis); });
  ForControllingChildren(rect, axis, Place);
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
    // Zero counts as a wish and replaces the natural size; only a negative number leaves it
    // standing.
    if (overriding.*wish >= 0) natural.*wish = overriding.*wish;
  }
  // Comes after the overrides, which may raise the least: a least of 50 with a preferred 30 gives
  // 50.
  natural.preferred = std::max(natural.preferred, natural.min);
  return natural;
}

bool ControlsLayout(const RectTransform& rect) {
  return FindRunning<SelfLayout>(rect.Owner()) || FindRunning<ChildLayout>(rect.Owner());
}

void RebuildLayoutNow(RectTransform& rect) {
  for (const Axis axis : kAxes) {
    Fit(rect, axis);
    Place(rect, axis);
  }
}

}  // namespace host
