/*
 * Rebakes the decal each time the selected object's gizmos are drawn. The grid is rebuilt only
 * when its size changes, while the box matrix, the decal's position and the projection are
 * refreshed on each pass. Meshes without a mesh collider get one just for the rays, and each one
 * lent is destroyed once the projection is done.
 */
#include "presentation/rendering/ground/decal_maker.h"

#include "host/base/type.h"
#include "host/scene/scene_object.h"

namespace {

constexpr int kIgnoredLayer = 8;

}  // namespace

void DecalMaker::Describe(host::Type<DecalMaker>& type) {
  type.Authored("decalMaterial", &DecalMaker::decalMaterial);
  type.Authored("decalPrefix", &DecalMaker::decalPrefix);
  type.Authored("vertexSnapDistance", &DecalMaker::vertexSnapDistance);
  type.Authored("vertexSnapLerp", &DecalMaker::vertexSnapLerp);
}

void DecalMaker::OnDrawGizmosSelected(host::Gizmos& gizmos) {
  Subd = Subd.Clamped();
  // A clamped size is at least 2 by 2 and built starts empty, so the first pass always gets here.
  if (Subd != built) initGrid();
  tfWorld = GetTransform().LocalToWorld();
  DrawBox(gizmos);
  DrawGridLines(gizmos);
  if (!decal) return;

  // Must precede projectGrid, which subtracts this position from each vertex.
  decal->GetTransform().SetPosition(GetTransform().Position());
  decal->SetSharedMaterial(decalMaterial);
  const auto lent = LendColliders();
  projectGrid();
  for (const auto& collider : lent) collider->DestroyNow();
}

void DecalMaker::initGrid() {
  BuildGrid();
  if (decal) return;
  // Takes the first free number: with 0 and 1 in the scene it settles on 2. The number is then
  // kept, so a decal made later by this component reuses it.
  if (!decalNum) {
    decalNum = 0;
    while (host::SceneObject::Find(DecalName())) ++*decalNum;
  }
  decal = host::SceneObject::Create(DecalName()).AddComponent<host::MeshRenderer>();
  decal->SetSharedMesh(mesh);
}

void DecalMaker::projectGrid() {
  const host::Vector3 origin = decal->GetTransform().Position();
  const host::Matrix4 to_local = GetTransform().WorldToLocal();
  Project(host::kWhite, [&](int point) -> Landing {
    const auto hit = host::Physics::Raycast(RayOf(point, 1), RayLength(), ~(1 << kIgnoredLayer));
    if (!hit) return {host::MultiplyPoint(tfWorld, Bottom(point)) - origin};
    const host::Vector3 snap = SnapOffset(*hit);
    // The box is a unit cube in local space, so a local offset is also a share of the grid. In a
    // box 2 wide, a snap of 0.2 along x shifts the texture by 0.1, which keeps the image in place
    // while the vertex moves.
    const host::Vector3 local_snap = host::MultiplyVector(to_local, snap);
    return {hit->point + snap + hit->normal * Lift(point) - origin, {local_snap.x, local_snap.z}};
  });
}

std::vector<host::Ref<host::MeshCollider>> DecalMaker::LendColliders() const {
  const host::Vector3 center = GetTransform().Position(), reach = glm::abs(GetTransform().LocalScale()) / 2.0f;
  std::vector<host::Ref<host::MeshCollider>> lent;
  for (const host::MeshRenderer* renderer : host::SceneObject::FindComponents<host::MeshRenderer>()) {
    host::SceneObject& object = renderer->Owner();
    // The decal is passed over so that it is not projected onto itself, and objects with a mesh
    // collider so that their own is never among those destroyed.
    if (object.Name() == decal->Name() || object.GetComponent<host::MeshCollider>()) continue;
    if (renderer->WorldBounds().Intersects({center - reach, center + reach})) {
      lent.emplace_back(object.AddComponent<host::MeshCollider>());
    }
  }
  return lent;
}

host::Vector3 DecalMaker::SnapOffset(const host::RaycastHit& hit) const {
  const auto* const ground = dynamic_cast<const host::MeshCollider*>(hit.collider.Get());
  if (!ground) return {};
  const host::Mesh& shape = *ground->Shape();
  host::Vector3 nearest = hit.point;
  float distance = vertexSnapDistance;
  for (const int index : std::span(shape.triangles).subspan(3 * hit.triangle, 3)) {
    const host::Vector3 corner = ground->GetTransform().TransformPoint(shape.vertices[index]);
    // The limit shrinks to the best distance so far, so the nearest corner wins. A corner exactly
    // at vertexSnapDistance does not count.
    if (glm::distance(corner, hit.point) >= distance) continue;
    distance = glm::distance(corner, hit.point);
    nearest = corner;
  }
  return (nearest - hit.point) * host::Clamp01(vertexSnapLerp);
}
