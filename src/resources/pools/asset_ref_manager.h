#pragma once

#include <memory>

#include "engine/indices/asset_dependence_indices.h"
#include "host/scene/scene_object.h"

namespace ZephonEngine {

/// Installs the dependence index, and ties pooled assets to the instances that use them. It outlives a restart. Main
/// thread only.
class AssetRefManager final : public host::Object {
 public:
  static void Describe(host::Type<AssetRefManager>& type);
  static AssetRefManager& Instance();

  /// Null until one has been loaded.
  std::shared_ptr<AssetDependenceIndices> DependenceIndices() const;
  /// Ignores null.
  void SetDependenceIndices(std::shared_ptr<AssetDependenceIndices> indices);

  /// Keeps a pooled asset loaded for as long as a pooled instance exists. Anything else is ignored.
  void UpdateGameObjectDependence(host::Ref<host::SceneObject> instance, host::Ref<host::Object> asset);
};

}  // namespace ZephonEngine
