#pragma once

#include <memory>

#include "host/graphics/mesh.h"
#include "host/motion/animation_curve.h"
#include "host/motion/gradient.h"
#include "host/scene/component.h"

namespace Corvane {

/// Sweeps a gradient over the vertex colours of its object's own mesh: it grows from the edge at u = 1, and then fades
/// from there. Main thread only.
class AnimateVertexColor final : public host::Component {
 public:
  static void Describe(host::Type<AnimateVertexColor>& type);

  /// Set it to grow; it is cleared at full coverage.
  bool emit = false;
  /// The seconds to full coverage.
  float lifetime = 0.15f;
  /// The speed of growing, by the present life, and that of fading.
  host::AnimationCurve speedRatio{{{0, 1}, {1, 1}}};
  float deathRatio = 2;
  host::Gradient UGrad{{{0, host::kWhite}, {1, host::kWhite}}, {{0, 0}, {0.98f, 1}, {1, 0}}};
  bool useVGrad = false;
  host::Gradient VGrad{{{0, host::kWhite}, {1, host::kWhite}}, {{0, 0}, {0.15f, 1}, {0.85f, 1}, {1, 0}}};

 private:
  void Start() override;
  void Update() override;

  void AdvanceLife(float seconds);
  host::Color ColorAlong(float u, float gradRatio) const;

  std::shared_ptr<host::Mesh> mesh;
  float currentlife = 0;
};

}  // namespace Corvane
