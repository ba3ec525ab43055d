#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/indices/lua_file_indices.h"
#include "engine/root/base_manager.h"
#include "resources/caches/asset_cache.h"
#include "resources/manager/text_file_cache.h"
#include "resources/tasks/load_template_data.h"

namespace ZephonEngine {

/// The engine root's service for whatever is loaded: it holds the indices in force and the caches, and starts the
/// loads. The root owns it. Main thread only.
class BaseResourceManager : public BaseManager {
 public:
  using Names = std::vector<std::string>;

  // None of the three is ever null: each starts empty, and setting null empties it.
  const std::shared_ptr<const ResBundleIndices>& ResIndices() const { return m_ResBundleIndices; }
  void SetResIndices(std::shared_ptr<const ResBundleIndices> indices);
  const std::shared_ptr<const LuaFileIndices>& LuaIndices() const { return m_luaFileIndices; }
  void SetLuaIndices(std::shared_ptr<const LuaFileIndices> indices);
  const std::shared_ptr<const LuaFileIndices>& LocalizationLuaIndices() const { return m_localizationLuaFileIndices; }
  void SetLocalizationLuaIndices(std::shared_ptr<const LuaFileIndices> indices);

  // The name under which a file is stored: with its digest when an index lists it.
  virtual std::string GetRealLuaFileName(const std::string& filePath) const { return filePath; }
  virtual std::string GetRealAssetFileName(const std::string& filePath) const { return filePath; }

  virtual void SetBundlePersist(const std::string& bundleName, bool includeDependencies) = 0;
  void SetBundlesPersist(const Names& bundleNames, bool includeDependencies);
  virtual void UnsetBundlePersist(const std::string& bundleName, bool includeDependencies) = 0;
  void UnsetBundlesPersist(const Names& bundleNames, bool includeDependencies);

  /// Null in development mode.
  BundleCache* GetBundleCache() const { return m_BundleCache.get(); }
  AssetCache& GetAssetCache() const { return *m_AssetCache; }

  /// Refuses a second one with an error line.
  void CreateMetaTableCache(const std::string& metaBundleName, const std::string& metaFilePath,
                            const std::string& relativePathInBundle);
  void CloseMetaTableCache();
  /// None without a cache.
  virtual std::optional<std::string> GetMetaTable(const std::string& name);

  /// Opens bundles beside every other load; the sender is a `LoadBundleTask`. A bundle stays open after the finish
  /// callback only when something else holds it by then.
  virtual void LoadBundles(const Names& bundleNames, EngineEventHandler finishCallback,
                           EngineEventHandler processCallback, bool includeDeps) = 0;
  void LoadSingleBundle(const std::string& name, EngineEventHandler finishCallback, EngineEventHandler processCallback,
                        bool includeDeps);

  /// Queues a request; the sender is a `LoadAssetTask`. `processCallback` gets one count on each delivered asset.
  virtual void LoadAssets(std::shared_ptr<LoadTemplateData> loadData, EngineEventHandler finishCallback,
                          EngineEventHandler processCallback) = 0;
  /// Cancels the requests below that priority. It does not touch `LoadBundles`.
  virtual void CancelTasks(LoadPriority keepPriority) = 0;

  /// One asset by its full path, inside the call, from a bundle that something holds open; null otherwise.
  virtual std::shared_ptr<host::Object> LoadFromOpenBundle(const std::string& bundleName, const std::string& path) = 0;

 protected:
  explicit BaseResourceManager(std::shared_ptr<BundleCache> bundleCache);

  const std::shared_ptr<BundleCache> m_BundleCache;
  const std::shared_ptr<AssetCache> m_AssetCache;

 private:
  virtual std::unique_ptr<ITextFileCache> NewMetaTableCache(const std::string& metaBundleName,
                                                            const std::string& metaFilePath,
                                                            const std::string& relativePathInBundle) = 0;

  std::shared_ptr<const ResBundleIndices> m_ResBundleIndices;
  std::shared_ptr<const LuaFileIndices> m_luaFileIndices;
  std::shared_ptr<const LuaFileIndices> m_localizationLuaFileIndices;
  std::unique_ptr<ITextFileCache> m_MetaTableCache;
};

}  // namespace ZephonEngine
