#pragma once

#include <memory>
#include <string>

#include "host/graphics/gizmos.h"
#include "host/graphics/material.h"
#include "host/motion/particle_system.h"

// Components that each set one thing on their object, or on the renderer as a whole. Main thread only.

/// Scrolls the main texture of the renderer beside it. It moves by one fixed step's worth in each frame, however long
/// the frame is: content is tuned to that.
class test_uv final : public host::Component {
 public:
  static void Describe(host::Type<test_uv>& type);

  float x1speed = 0;
  float y1speed = 0;

 private:
  void OnEnable() override;
  void Update() override;

  host::Vector2 offset;
  std::shared_ptr<host::Material> mat;
};

namespace Corvane::Helpers {

/// Marks its object with a cube in development mode.
class CubeGizmos final : public host::Component, public host::GizmoSource {
 public:
  static void Describe(host::Type<CubeGizmos>& type);

 private:
  void OnDrawGizmos(host::Gizmos& gizmos) override;

  float _size = 1;
  host::Color _color;
};

}  // namespace Corvane::Helpers

/// Makes the camera beside it render a depth texture.
class DepthTexture final : public host::Component {
  void Start() override;
};

/// Holds a global shader value from its first frame until it is disabled.
class SetGlobalVariable final : public host::Component {
 public:
  static void Describe(host::Type<SetGlobalVariable>& type);

  std::string TargetProperty = "PROBE_BOOST";
  float SetValue = 0;

 private:
  void Start() override;
  void OnDisable() override;
};

/// Lets scripts turn the particles of a system, by default the one beside it.
class ParticleSystemMain final : public host::Component {
 public:
  static void Describe(host::Type<ParticleSystemMain>& type);

  /// In radians.
  void SetStartRotation(float sr);

  host::Ref<host::ParticleSystem> ps;
};
