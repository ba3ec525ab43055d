/*
 * Draws and measures a mesh through its object's transform, and copies a shared mesh once a caller
 * asks for one of its own.
 */
#include "host/graphics/mesh_renderer.h"

#include "host/base/type.h"
#include "host/scene/transform.h"

namespace host {

void MeshRenderer::Describe(Type<MeshRenderer>& type) {
  type.Authored("mesh", &MeshRenderer::mesh_);
  type.Field("SharedMesh", &MeshRenderer::mesh_);
}

const std::shared_ptr<Mesh>& MeshRenderer::OwnMesh() {
  // `own_mesh_` marks the copy already made here. After `SetSharedMesh` brings in another mesh the
  // two differ, so the next call copies again.
  if (!mesh_ || own_mesh_ != mesh_.get()) own_mesh_ = mesh_ = mesh_ ? mesh_->Copy() : std::make_shared<Mesh>();
  return mesh_;
}

Bounds MeshRenderer::WorldBounds() const {
  return (mesh_ ? mesh_->bounds : Bounds()).Transformed(GetTransform().LocalToWorld());
}

void MeshRenderer::Submit(DrawList& list, const Paint& paint) {
  if (mesh_) list.Add(*mesh_, GetTransform().LocalToWorld(), paint);
}

}  // namespace host
