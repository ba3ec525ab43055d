#pragma once

#include <string_view>

#include "host/gui/graphic.h"
#include "host/motion/animation_curve.h"

// Components of a few lines each, for the authors of templates. Main thread only.

namespace ZephonEngine {

/// Sets the frame-rate cap, once, from the value authored on its object.
class FPSDisplay final : public host::Component {
 public:
  static void Describe(host::Type<FPSDisplay>& type);

  int targetFPS = 30;

 private:
  void Start() override;
};

/// Catches pointers over its rectangle, and draws nothing.
class Empty4RayCast final : public host::Graphic {
  void PopulateMesh(host::UIMesh&) override {}
};

}  // namespace ZephonEngine

/// Keeps the renderer on its object a fixed distance from a sorting order that the scripts choose.
class SortingOrderOffset final : public host::Component {
 public:
  static void Describe(host::Type<SortingOrderOffset>& type);

  /// An unknown layer is -1. Throws without a renderer.
  void SetRendererOrder(std::string_view layerName, int baseOrder);

  int offset = 0;
};

/// A diagnostic: logs, every frame, what is waiting to have its layout or its mesh rebuilt.
class CanvasRebuildMonitor final : public host::Component {
  void Update() override;
};

class DotInfo final : public host::Component {
 public:
  static void Describe(host::Type<DotInfo>& type);

  int dotBelong = 0;
};

/// Carries an authored curve to the scripts.
class TweenAnimationCurve final : public host::Component {
 public:
  static void Describe(host::Type<TweenAnimationCurve>& type);

  host::AnimationCurve curve;
};
