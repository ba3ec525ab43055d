#pragma once

#include "host/graphics/collider.h"
#include "host/graphics/mesh_renderer.h"
#include "host/motion/animation_curve.h"
#include "host/motion/gradient.h"
#include "presentation/rendering/ground/decal_grid.h"

/// Lays a patch onto one ground collider, which fades in, stays and fades out. It is shown by the mesh renderer beside
/// it. Main thread only.
class RealTimeDecalMaker final : public DecalGrid {
 public:
  static void Describe(host::Type<RealTimeDecalMaker>& type);

  host::Ref<host::Collider> targetGround;
  bool EditorPreview = true;
  /// Asks development mode to give the box the proportions of the main texture, once.
  bool GetMainTextureRatio = false;
  /// Set it to begin an emission, whose end clears it.
  bool Emit = false;
  /// The frames from one projection to the next; none are made unless it is positive.
  int VerticesUpdateDelay = 5;
  float inTimer = 0.5f;
  float lifeTimer = 1;
  float outTimer = 1;
  /// The first half of each is for fading in, and the second for fading out.
  host::AnimationCurve inOutSize{{{0, 0}, {0.5f, 1}, {1, 1}}};
  host::Gradient inOutColor{{{0, host::kWhite}, {0.5f, host::kWhite}, {1, host::kWhite}}, {{0, 0}, {0.5f, 1}, {1, 0}}};

 private:
  void Start() override;
  void Update() override;
  void OnDrawGizmosSelected(host::Gizmos& gizmos) override;

  void BeginEmission();
  void AdvanceEmission(float seconds);
  void Sample(float at);
  void initGrid();
  void projectGrid();
  void ShowMesh();
  void FitToMainTexture();
  host::MeshRenderer& OwnRenderer() const;

  bool emitting = false;
  float currentIn = 0;
  float currentLife = 0;
  float currentOut = 0;
  float inOutSizeSmpl = 1;
  host::Color inOutColorSmpl;
};
