#pragma once

#include <array>
#include <memory>
#include <span>
#include <vector>

#include "host/base/asset.h"
#include "host/graphics/geometry.h"

namespace host {

/// Ready-made meshes for content, one unit across and centred on the origin. The quad faces back along z.
enum class MeshShape { None, Quad, Cube };

/// Where a bone stands in its mesh's space when the mesh is at rest.
struct BindPose {
  static void Describe(Type<BindPose>& type);

  Matrix4 MeshToBone() const { return glm::inverse(TRS(position, rotation, scale)); }

  Vector3 position;
  Quaternion rotation;
  Vector3 scale{1};
};

/// The bones that move one vertex. Content writes up to four pairs in one list: `[bone, weight, bone, weight]`.
struct BoneWeights {
  struct Influence {
    int bone = 0;
    float weight = 0;
  };

  std::array<Influence, 4> influences;
};

/// Triangles over shared vertices. Its owner fills the lists in place, in any order: a channel may be shorter than
/// `vertices`, and a triangle that names a missing vertex is not drawn. Main thread only.
class Mesh final : public Asset {
 public:
  static void Describe(Type<Mesh>& type);

  /// One mesh with the vertices, triangles and bind poses of all the parts, in their order; bone numbers move along
  /// with the poses. A channel that only some have is filled up for the others. No part may be null.
  static std::shared_ptr<Mesh> Combine(std::span<const std::shared_ptr<Mesh>> parts);

  Mesh() = default;
  explicit Mesh(MeshShape shape) : shape_(shape) { OnLoaded(); }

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
  std::vector<BoneWeights> bone_weights;
  std::vector<BindPose> bind_poses;
  Bounds bounds;

 private:
  void Append(const Mesh& part);
  void AddFace(Quaternion facing, float distance);

  MeshShape shape_ = MeshShape::None;
};

}  // namespace host
