#pragma once

#include "host/graphics/mesh.h"
#include "host/graphics/renderer.h"

namespace host {

/// Draws a mesh, which it shares, where its object is. Main thread only.
class MeshRenderer : public Renderer {
 public:
  static void Describe(Type<MeshRenderer>& type);

  /// Others may be using it too. Null draws nothing.
  const std::shared_ptr<Mesh>& SharedMesh() const { return mesh_; }
  void SetSharedMesh(std::shared_ptr<Mesh> mesh) { mesh_ = std::move(mesh); }
  /// The mesh, replaced by a copy (or an empty one) when it is first asked for, so that changes show here alone.
  const std::shared_ptr<Mesh>& OwnMesh();

  Bounds WorldBounds() const override;

 protected:
  void Submit(DrawList& list, const Paint& paint) override;

 private:
  std::shared_ptr<Mesh> mesh_;
  Ref<Mesh> own_mesh_;
};

}  // namespace host
