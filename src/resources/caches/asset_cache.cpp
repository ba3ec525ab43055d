/*
 * Loads one asset out of its bundle and keeps counts on everything that the asset needs meanwhile.
 * When the cache is about to give a handle a count, Prepare has it collect its bundles and direct
 * dependences, which does the same for each dependence in turn. The load itself is separate:
 * CreateLoader starts it and TryLoadAssetFromLoader is polled until it returns true. Closing runs
 * Unload, which gives the collected counts back and so may close further handles.
 */
#include "resources/caches/asset_cache.h"

#include "engine/files/file_util.h"
#include "host/scene/scene_object.h"
#include "resources/caches/dependence_graph.h"

namespace ZephonEngine {

AssetProxy::AssetProxy(std::string name) : CountedProxy(std::move(name), "Asset") {}

void AssetProxy::CreateLoader(host::Bundle* bundle) {
  if (!bundle) throw std::invalid_argument(fmt::format("the asset {} cannot be loaded without a bundle", Name()));
  m_Bundle = bundle;
  m_Loader = bundle->LoadAsync(PathInBundle());
  m_Failed = false;
}

// A poll with neither a load nor an asset ends as a failure, so CreateLoader has to come first.
bool AssetProxy::TryLoadAssetFromLoader() {
  if (LoadedOrFailed()) return true;
  if (m_Loader && !m_Loader->IsDone()) return false;
  if (m_Loader) {
    m_Asset = std::exchange(m_Loader, nullptr)->Result();
    if (!m_Asset) host::SharedLog::Warning("Load Asset {} Failed.", Name());
  }
  m_Failed = !m_Asset;
  return true;
}

void AssetProxy::TryToUnloadSceneBundle() {
  for (const Held<BundleProxy>& bundle : m_BundleProxys) bundle->TryToUnload();
}

// An asset without a bundle file leaves here uninitialized, so the next hold tries again, perhaps
// with a newer lookup.
void AssetProxy::CollectProxys(AssetCache& assets, BundleCache& bundles, const ResBundleIndices& indices) {
  const AssetFileInfo* const file = BundleFileOf(indices, Name());
  if (!file) return;
  m_BundleProxys.push_back(bundles.Hold(file->FileName()));
  for (const std::string_view name : file->Dependences()) m_BundleProxys.push_back(bundles.Hold(name));
  CollectDependenceAssets(assets);
  m_Initialized = true;
}

void AssetProxy::CollectDependenceAssets(AssetCache& assets) {
  const DependenceGraph& graph = DependenceGraph::Current();
  const AssetDependenceInfo* const entry = graph.Find(Name());
  if (!entry) return;

  // If A needs B and B needs A, holding A sets its mark and then holds B, which finds A marked and
  // skips it. A still holds B.
  m_Collecting = true;
  for (const auto& [name, count] : entry->DependencesDic()) {
    // Handles that held each other would never close, so the link that would complete a cycle takes no count.
    const AssetProxy* const dependence = assets.Entry(name);
    if (dependence && count > 0 && !dependence->m_Collecting) m_AssetProxys.push_back(assets.Hold(name, count));
  }
  m_Collecting = false;

  for (const std::string& name : graph.Walk(Name(), DependenceGraph::Order::ParentsFirst)) {
    m_DependenceAssetProxys.push_back(assets.Entry(name));
  }
}

std::string AssetProxy::PathInBundle() const { return FileUtil::PathCombine(RelativeAssetPath, Name()); }

// The asset is unloaded from the bundle before m_BundleProxys is cleared, because clearing may
// close that bundle. A scene object is only let go here, not unloaded by path.
void AssetProxy::Unload() {
  const bool is_template = dynamic_cast<host::SceneObject*>(m_Asset.get()) != nullptr;
  if (m_Asset && !is_template && m_Bundle) m_Bundle->UnloadAsset(PathInBundle());
  m_Asset.reset();
  m_Loader.reset();
  m_Bundle = nullptr;
  m_Initialized = false;
  m_DependenceAssetProxys.clear();
  m_BundleProxys.clear();
  m_AssetProxys.clear();
}

void AssetCache::Prepare(AssetProxy& proxy) {
  if (!proxy.Initialized() && m_Bundles && m_Indices) proxy.CollectProxys(*this, *m_Bundles, *m_Indices);
}

const AssetFileInfo* BundleFileOf(const ResBundleIndices& indices, std::string_view assetName) {
  const AssetInfo* const asset = indices.GetAssetInfo(assetName);
  return asset ? indices.GetBundleFileInfo(asset->VirtualPath()) : nullptr;
}

}  // namespace ZephonEngine
