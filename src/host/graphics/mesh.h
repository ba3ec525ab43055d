#pragma once

#include <memory>
#include <vector>

#include "host/base/asset.h"
#include "host/graphics/geometry.h"

namespace host {

/// Ready-made meshes for content, one unit across and centred on the origin. The quad faces back along z.
enum class MeshShape { None, Quad, Cube };

/// Triangles over shared vertices. Its owner fills the lists in place, in any order: a channel may be shorter than
/// `vertices`, and a triangle that names a missing vertex is not drawn. Main thread only.
class Mesh final : public Asset {
 public:
  static void Describe(Type<Mesh>& type);

  std::shared_ptr<Mesh> Copy() const;
  /// Empties every list, and keeps their storage.
  void Clear();

  int VertexCount() const { return static_cast<int>(vertices.size()); }
  void RecalculateBounds() { bounds = Bounds::Around(vertices); }
  /// Each is the mean of those of the triangles around the vertex, which face the side from which they run clockwise.
  void RecalculateNormals();

  /// Rejects triangles that name missing vertices, and works out the bounds.
  void OnLoaded() override;

  std::vector<Vector3> vertices;
  /// Three indices each.
  std::vector<int> triangles;
  std::vector<Vector2> uv;
  std::vector<Vector2> uv2;
  std::vector<Color> colors;
  std::vector<Vector3> normals;
  Bounds bounds;

 private:
  void AddFace(Quaternion facing, float distance);

  MeshShape shape_ = MeshShape::None;
};

}  // namespace host
