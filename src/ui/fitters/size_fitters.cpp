/*
 * Caps the size that a fitter would choose, and places a rectangle from its own height in every
 * frame while a flag is set.
 */
#include "ui/fitters/size_fitters.h"

#include "host/base/type.h"

void ContentSizeFitterExtension::Describe(host::Type<ContentSizeFitterExtension>& type) {
  type.Authored("isLimitMaxX", &ContentSizeFitterExtension::isLimitMaxX);
  type.Authored("limitMaxX", &ContentSizeFitterExtension::limitMaxX);
  type.Authored("isLimitMaxY", &ContentSizeFitterExtension::isLimitMaxY);
  type.Authored("limitMaxY", &ContentSizeFitterExtension::limitMaxY);
}

void ContentSizeFitterExtension::FitSelf(host::Axis axis) {
  const bool across = axis == host::kHorizontal;
  // Each axis is judged alone. One without a limit, or in another mode, is left to the base class.
  if (Mode(axis) != host::FitMode::PreferredSize || !(across ? isLimitMaxX : isLimitMaxY))
    return SizeFitter::FitSelf(axis);
  // With a limit of 300, a preferred 500 becomes 300 and a preferred 200 stays.
  GetRect().SetSize(axis,
                    std::min<float>(host::MeasureLayout(GetRect(), axis).preferred, across ? limitMaxX : limitMaxY));
}

void CalculatSizeChange::Describe(host::Type<CalculatSizeChange>& type) {
  type.Authored("posOffset", &CalculatSizeChange::posOffset);
  type.Authored("scaleOffset", &CalculatSizeChange::scaleOffset);
  type.Authored("basePos", &CalculatSizeChange::basePos);
  type.Authored("enable", &CalculatSizeChange::enable);
  // A clip's curves only move transforms, so its events set the flag.
  type.Message("StartOffsetting", [](CalculatSizeChange& self) { self.enable = true; });
  type.Message("StopOffsetting", [](CalculatSizeChange& self) { self.enable = false; });
}

void CalculatSizeChange::Update() {
  if (!enable) return;
  // A base of (10, 0), an offset of (0, -0.5) and a height of 200 give (10, -100). Clearing the
  // flag leaves the rectangle at its last place.
  GetRect().SetAnchoredPosition(basePos + posOffset * GetRect().SizeDelta().y);
  // Despite its name this is the whole scale, not an addition to it.
  GetRect().SetLocalScale(scaleOffset);
}
