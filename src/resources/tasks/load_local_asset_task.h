#pragma once

#include <functional>
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "host/assets/asset_source.h"
#include "resources/tasks/load_task.h"

namespace ZephonEngine {

/// Loads built-in resources by name. It holds no counts. Main thread only.
class LoadLocalAssetTask final : public LoadAssetTask {
 public:
  using AddAssetCallBack = std::function<void(const std::string& name, std::shared_ptr<host::Object> asset)>;

  /// The prefix is only checked.
  void Init(const std::vector<std::string>& assetNames, const std::string& prefixPath);

  /// When set, it gets the assets in place of the task, whose progress then stays at 0.
  AddAssetCallBack AddAsset_CB;

 private:
  struct LoadUnit {
    std::string assetName;
    std::shared_ptr<host::AssetRequest> requestLoader;
  };

  bool LoadProcess() override;
  void OnCanceledClean() override;
  void AddAssetToContainer(const std::string& name, std::shared_ptr<host::Object> asset) override;

  std::list<LoadUnit> m_LoadingQueue;
  std::list<LoadUnit> m_LoadingSession;
};

}  // namespace ZephonEngine
