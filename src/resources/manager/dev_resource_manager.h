#pragma once

#include "resources/manager/base_resource_manager.h"

namespace ZephonEngine {

/// The resource manager of development mode: the package is a source folder, and assets are its loose files. There are
/// no bundles, so a bundle load finishes with nothing. Main thread only.
class DevResourceManager final : public BaseResourceManager {
 public:
  DevResourceManager();

  std::optional<std::string> GetMetaTable(const std::string& name) override;
  void SetBundlePersist(const std::string&, bool) override {}
  void UnsetBundlePersist(const std::string&, bool) override {}
  void LoadBundles(const Names& bundleNames, EngineEventHandler finishCallback, EngineEventHandler processCallback,
                   bool includeDeps) override;
  void LoadAssets(std::shared_ptr<LoadTemplateData> loadData, EngineEventHandler finishCallback,
                  EngineEventHandler processCallback) override;
  void CancelTasks(LoadPriority keepPriority) override;
  std::shared_ptr<host::Object> LoadFromOpenBundle(const std::string& bundleName, const std::string& path) override;

 private:
  std::unique_ptr<ITextFileCache> NewMetaTableCache(const std::string& metaBundleName, const std::string& metaFilePath,
                                                    const std::string& relativePathInBundle) override;
};

}  // namespace ZephonEngine
