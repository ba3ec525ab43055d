#pragma once

#include "host/graphics/mesh_renderer.h"

namespace host {

/// Draws a mesh whose vertices follow bones. A vertex without weights, and the share of a bone that is missing, follow
/// the renderer's own object. Main thread only.
class SkinnedMeshRenderer final : public MeshRenderer {
 public:
  static void Describe(Type<SkinnedMeshRenderer>& type);

  Bounds WorldBounds() const override { return Bounds::Around(PosedVertices()); }
  /// The mesh's vertices in the world, as the bones stand now.
  std::vector<Vector3> PosedVertices() const;

  /// One for each bind pose of the mesh.
  std::vector<Ref<Transform>> bones;
  /// Kept as state: every mesh is posed when it is drawn.
  bool update_when_offscreen = false;

 private:
  void Submit(DrawList& list, const Paint& paint) override;
};

}  // namespace host
