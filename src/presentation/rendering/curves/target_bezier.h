#pragma once

#include <memory>

#include "host/graphics/gizmos.h"
#include "host/graphics/mesh_renderer.h"
#include "host/motion/animation_curve.h"
#include "host/motion/gradient.h"
#include "host/scene/transform.h"
#include "presentation/rendering/grid_size.h"

/// A flat ribbon that arcs from a source to a target, shown by the mesh renderer beside it. Its vertices are world
/// points, so its object belongs at the origin, neither turned nor scaled. Main thread only.
class TargetBezier final : public host::Component, public host::GizmoSource {
 public:
  static void Describe(host::Type<TargetBezier>& type);

  /// While either is missing, the ribbon stays as it is.
  host::Ref<host::Transform> bSource;
  host::Ref<host::Transform> bTarget;
  /// The lift of the middle control points, as a share of the distance.
  float bHeightRatio = 0.5f;
  /// They sit one over this of the way in from each end.
  float bBend = 3;
  float bWidth = 1;
  host::AnimationCurve widthOverLength{{{0, 1}, {1, 0.25f}}};
  /// The rows of vertices along the arc, and the vertices in each.
  int bDiv = 10;
  int bDivX = 3;
  bool borderAlpha = false;
  bool EditorPreview = true;
  host::Gradient bColor{{{0, {0, 0.75f, 1}}, {1, {1, 0, 0}}}, {{0, 1}, {1, 1}}};
  /// Repeats the texture for each row, rather than stretching it over the arc.
  bool UnitizeUV = false;
  /// The frames from one rebuild to the next; none is made unless it is positive.
  int VerticesUpdateDelay = 5;

 private:
  /// A cut across the ribbon.
  struct Rung {
    host::Vector3 Center() const { return (left + right) / 2.0f; }

    host::Vector3 left;
    host::Vector3 right;
  };

  void Start() override;
  void Update() override;
  void OnDrawGizmos(host::Gizmos& gizmos) override;

  void initGrid();
  void makeGrid();
  Rung RungAt(float t) const;
  void DrawOutline(host::Gizmos& gizmos) const;
  host::MeshRenderer& OwnRenderer() const;

  const std::shared_ptr<host::Mesh> mesh = std::make_shared<host::Mesh>();
  GridSize grid;
  bool started = false;
};
