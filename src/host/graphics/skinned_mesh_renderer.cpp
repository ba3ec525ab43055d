/*
 * Poses a mesh on the CPU: each vertex is blended from the matrices of its bones into world space,
 * and the result is drawn from a temporary copy.
 */
#include "host/graphics/skinned_mesh_renderer.h"

#include "host/base/type.h"
#include "host/scene/transform.h"

namespace host {

void SkinnedMeshRenderer::Describe(Type<SkinnedMeshRenderer>& type) {
  type.Authored("bones", &SkinnedMeshRenderer::bones);
  type.Field("Bones", &SkinnedMeshRenderer::bones);
}

std::vector<Vector3> SkinnedMeshRenderer::PosedVertices() const {
  if (!SharedMesh()) return {};
  const Mesh& mesh = *SharedMesh();
  const Matrix4& unskinned = GetTransform().LocalToWorld();
  // Bones without a bind pose, and poses without a bone, are left out. Null bones keep the
  // object's own matrix.
  std::vector<Matrix4> poses(std::min(bones.size(), mesh.bind_poses.size()), unskinned);
  for (std::size_t i = 0; i < poses.size(); ++i) {
    if (bones[i]) poses[i] = bones[i]->LocalToWorld() * mesh.bind_poses[i].MeshToBone();
  }

  std::vector<Vector3> posed;
  for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
    const Vector3 rigid = MultiplyPoint(unskinned, mesh.vertices[i]);
    Vector3& point = posed.emplace_back(rigid);
    if (i >= mesh.bone_weights.size()) continue;
    for (const auto& [bone, weight] : mesh.bone_weights[i].influences) {
      if (bone < 0 || bone >= std::ssize(poses)) continue;
      // Adds each bone's weighted offset from the rigid point. If that is at x = 0 and a bone of
      // weight 0.75 puts it at 4, it lands at 3: the missing 0.25 stays with the object.
      point += (MultiplyPoint(poses[bone], mesh.vertices[i]) - rigid) * weight;
    }
  }
  return posed;
}

void SkinnedMeshRenderer::Submit(DrawList& list, const Paint& paint) {
  if (!SharedMesh()) return;
  const std::shared_ptr<Mesh> posed = SharedMesh()->Copy();
  posed->vertices = PosedVertices();
  // The vertices are in world space already, so the matrix is the identity; the object's own would
  // move them twice.
  list.Add(*posed, Matrix4(1), paint);
}

}  // namespace host
