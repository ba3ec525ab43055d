#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/indices/res_bundle_indices.h"
#include "resources/caches/bundle_cache.h"

namespace ZephonEngine {

class AssetCache;

/// The handle of one asset. While it is held it holds its bundles and the assets that it refers to. Main thread only.
class AssetProxy final : public CountedProxy {
 public:
  explicit AssetProxy(std::string name);

  bool Loaded() const override { return m_Asset != nullptr; }
  bool IsLoading() const { return m_Loader != nullptr; }
  const std::shared_ptr<host::Object>& InnerAsset() const { return m_Asset; }

  /// Its holdings have been collected. That never happens for an asset that the lookup places in no bundle.
  bool Initialized() const { return m_Initialized; }
  /// Its direct dependences.
  const std::vector<Held<AssetProxy>>& AssetProxys() const { return m_AssetProxys; }
  /// All its dependences, each followed by its own. The list holds no count, and lasts as long as the cache.
  const std::vector<AssetProxy*>& DependenceAssetProxys() const { return m_DependenceAssetProxys; }

  /// Starts the load. Throws `std::invalid_argument` without a bundle.
  void CreateLoader(host::Bundle* bundle);
  /// Polls the load. True when there is nothing more to wait for.
  bool TryLoadAssetFromLoader();

  void TryToUnloadSceneBundle();

  /// Goes before the name, to make the path inside the bundle.
  std::string RelativeAssetPath;

 private:
  friend class AssetCache;

  void CollectProxys(AssetCache& assets, BundleCache& bundles, const ResBundleIndices& indices);
  void CollectDependenceAssets(AssetCache& assets);
  std::string PathInBundle() const;
  void Unload() override;

  host::Ref<host::Bundle> m_Bundle;
  std::shared_ptr<host::AssetRequest> m_Loader;
  std::shared_ptr<host::Object> m_Asset;
  bool m_Initialized = false;
  bool m_Collecting = false;
  /// Its own bundle first.
  std::vector<Held<BundleProxy>> m_BundleProxys;
  std::vector<Held<AssetProxy>> m_AssetProxys;
  std::vector<AssetProxy*> m_DependenceAssetProxys;
};

/// The handles of the assets, by asset name. The resource manager and its tasks share it. Main thread only.
class AssetCache final : public ProxyCache<AssetProxy> {
 public:
  /// Development mode has no bundle cache.
  explicit AssetCache(std::shared_ptr<BundleCache> bundles) : m_Bundles(std::move(bundles)) {}

  /// The lookup by which handles collect their holdings from now on.
  void SetIndices(std::shared_ptr<const ResBundleIndices> indices) { m_Indices = std::move(indices); }

 private:
  void Prepare(AssetProxy& proxy) override;

  const std::shared_ptr<BundleCache> m_Bundles;
  std::shared_ptr<const ResBundleIndices> m_Indices;
};

/// The record of the bundle file that holds an asset; null when the lookup lacks either.
const AssetFileInfo* BundleFileOf(const ResBundleIndices& indices, std::string_view assetName);

}  // namespace ZephonEngine
