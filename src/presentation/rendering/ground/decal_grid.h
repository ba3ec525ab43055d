#pragma once

#include <memory>

#include "host/base/function_ref.h"
#include "host/graphics/gizmos.h"
#include "host/graphics/mesh.h"
#include "host/scene/component.h"
#include "presentation/rendering/grid_size.h"

/// The base of the decal makers: a grid of points that is dropped from the top of a box onto the ground, and the mesh
/// that joins them. The box is its object's unit cube. Main thread only.
class DecalGrid : public host::Component, public host::GizmoSource {
 public:
  static void Describe(host::Type<DecalGrid>& type);

  /// The points along the local x and z axes.
  GridSize Subd{4, 4};
  host::Vector2 UVOffset;
  host::Vector2 UVScale{1};
  /// How far the mesh floats above the ground.
  float surfaceOffset = 0.05f;
  /// At 1 that lift falls to nothing at the edges.
  float borderSnap = 1;
  /// Makes the outermost points transparent.
  bool borderAlpha = true;

 protected:
  /// Where one point has come to rest.
  struct Landing {
    host::Vector3 vertex;
    host::Vector2 uv_shift;
  };

  /// Makes `mesh` an empty grid of `Subd` points, which must have been clamped.
  void BuildGrid();
  /// Asks `land` for each point, and joins the answers.
  void Project(host::Color tint, host::FunctionRef<Landing(int point)> land);

  /// On the box's middle plane, in local coordinates.
  host::Vector3 GridPoint(int point) const;
  /// From the box's top face down. `footprint` scales the grid about its centre.
  host::Ray RayOf(int point, float footprint) const;
  float RayLength() const;
  /// Where a point that meets no ground stays: on the bottom face, in local coordinates.
  host::Vector3 Bottom(int point) const { return GridPoint(point) - host::kUp / 2.0f; }
  float Lift(int point) const;

  void DrawBox(host::Gizmos& gizmos) const;
  void DrawGridLines(host::Gizmos& gizmos) const;

  const std::shared_ptr<host::Mesh> mesh = std::make_shared<host::Mesh>();
  /// What the grid was built with; empty until then.
  GridSize built;
  /// The box from which the rays start. It stays behind when the object moves on.
  host::Matrix4 tfWorld;

 private:
  void Triangulate();
};
