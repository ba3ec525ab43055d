#pragma once

#include <memory>
#include <string>
#include <vector>

#include "host/graphics/collider.h"
#include "host/graphics/mesh_renderer.h"
#include "presentation/rendering/ground/decal_grid.h"

/// An authoring tool: while it is selected in development mode, it bakes a decal onto whatever lies in its box. The
/// decal is a separate object, which belongs to the scene. Main thread only.
class DecalMaker final : public DecalGrid {
 public:
  static void Describe(host::Type<DecalMaker>& type);

  std::shared_ptr<host::Material> decalMaterial;
  std::string decalPrefix = "Decal_";
  /// A point moves towards the nearest corner of the ground within that distance, by that share of the way.
  float vertexSnapDistance = 0.25f;
  float vertexSnapLerp = 0;

 private:
  void OnDrawGizmosSelected(host::Gizmos& gizmos) override;

  void initGrid();
  void projectGrid();
  std::string DecalName() const { return decalPrefix + std::to_string(decalNum.value_or(0)); }
  /// Gives a collider to each mesh in the box that has none.
  std::vector<host::Ref<host::MeshCollider>> LendColliders() const;
  host::Vector3 SnapOffset(const host::RaycastHit& hit) const;

  std::optional<int> decalNum;
  host::Ref<host::MeshRenderer> decal;
};
