#pragma once

#include "resources/manager/base_resource_manager.h"

namespace ZephonEngine {

/// The resource manager on a device: everything comes out of bundles. Main thread only.
class ResourceManager final : public BaseResourceManager {
 public:
  ResourceManager() : BaseResourceManager(std::make_shared<BundleCache>()) {}

  void DumpBundleCache() const { m_BundleCache->Dump(); }

  std::string GetRealLuaFileName(const std::string& filePath) const override;
  std::string GetRealAssetFileName(const std::string& filePath) const override;
  void SetBundlePersist(const std::string& bundleName, bool includeDependencies) override;
  void UnsetBundlePersist(const std::string& bundleName, bool includeDependencies) override;
  void LoadBundles(const Names& bundleNames, EngineEventHandler finishCallback, EngineEventHandler processCallback,
                   bool includeDeps) override;
  void LoadAssets(std::shared_ptr<LoadTemplateData> loadData, EngineEventHandler finishCallback,
                  EngineEventHandler processCallback) override;
  void CancelTasks(LoadPriority keepPriority) override;
  std::shared_ptr<host::Object> LoadFromOpenBundle(const std::string& bundleName, const std::string& path) override;

 private:
  std::unique_ptr<ITextFileCache> NewMetaTableCache(const std::string& metaBundleName, const std::string& metaFilePath,
                                                    const std::string& relativePathInBundle) override;

  /// The bundle and, when asked, its dependences, less those that the lookup lacks. Each of these gets an error line
  /// that begins with `operation` and calls a dependence `dependenceWord`.
  Names KnownBundles(const std::string& name, bool includeDependencies, std::string_view operation,
                     std::string_view dependenceWord) const;
};

}  // namespace ZephonEngine
