/*
 * Offers the host's type system the dependence lookup and a call that ties a loaded asset to a
 * scene instance. The lookup lives in DependenceGraph, not in this class, and the tie joins the
 * instance's holder from GameObjectPool to the asset's handle from AssetPool.
 */
#include "resources/pools/asset_ref_manager.h"

#include "host/base/type.h"
#include "host/base/world.h"
#include "resources/caches/dependence_graph.h"
#include "resources/pools/asset_pool.h"
#include "resources/pools/game_object_pool.h"

namespace ZephonEngine {

void AssetRefManager::Describe(host::Type<AssetRefManager>& type) {
  type.StaticProperty("Instance", &Instance);
  type.Property("DependenceIndices", &AssetRefManager::DependenceIndices, &AssetRefManager::SetDependenceIndices);
  type.Method("UpdateGameObjectDependence", &AssetRefManager::UpdateGameObjectDependence);
}

AssetRefManager& AssetRefManager::Instance() { return host::World::Get<AssetRefManager>(); }

std::shared_ptr<AssetDependenceIndices> AssetRefManager::DependenceIndices() const {
  return DependenceGraph::Current().indices;
}

void AssetRefManager::SetDependenceIndices(std::shared_ptr<AssetDependenceIndices> indices) {
  // Null leaves the current lookup in place.
  if (indices) DependenceGraph::Current().indices = std::move(indices);
}

void AssetRefManager::UpdateGameObjectDependence(host::Ref<host::SceneObject> instance, host::Ref<host::Object> asset) {
  GameObjectPool* const instances = host::World::Find<GameObjectPool>();
  GameObjectProxy* const holder = instances ? instances->GetGameObjectProxy(instance.Get()) : nullptr;
  if (!holder) return;
  // A font or a sprite from a bank has no handle of its own, so it is passed over without an error
  // line.
  if (AssetProxy* handle = AssetPool::Instance().GetAssetProxy(asset.Get())) holder->AddAssetProxy(*handle);
}

}  // namespace ZephonEngine
