#pragma once

#include "host/gui/layout_element.h"

// Components that go on following the size of their own rectangle. Main thread only.

/// A size fitter whose preferred size has an upper limit.
class ContentSizeFitterExtension final : public host::SizeFitter {
 public:
  static void Describe(host::Type<ContentSizeFitterExtension>& type);

  void FitSelf(host::Axis axis) override;

  bool isLimitMaxX = false;
  int limitMaxX = 0;
  bool isLimitMaxY = false;
  int limitMaxY = 0;
};

/// While `enable` is set, offsets its rectangle in proportion to its own height.
class CalculatSizeChange final : public host::UIComponent {
 public:
  static void Describe(host::Type<CalculatSizeChange>& type);

  host::Vector2 posOffset;
  host::Vector3 scaleOffset{1};
  host::Vector2 basePos;
  /// Cleared whenever the component is enabled. Content sets it by message.
  bool enable = false;

 private:
  void OnEnable() override { enable = false; }
  void Update() override;
};
