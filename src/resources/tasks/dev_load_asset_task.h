#pragma once

#include <deque>
#include <memory>
#include <string>

#include "resources/caches/asset_cache.h"
#include "resources/tasks/load_task_scheduler.h"

namespace ZephonEngine {

/// Serves one request in development mode: one loose file a frame, in request order. As on a device, each delivered
/// asset's handle keeps one count for its receiver. Main thread only.
class DevLoadAssetTask final : public LoadAssetTask {
 public:
  /// Takes its counts now. A repeated name is served once. Throws `std::invalid_argument` without a request or a cache.
  void Init(std::shared_ptr<LoadTemplateData> loadData, std::shared_ptr<const ResBundleIndices> indices,
            const std::shared_ptr<AssetCache>& assetCache, std::string prefixPath);

 private:
  struct Queued {
    Held<AssetProxy> own;
    Held<AssetProxy> receivers;
  };

  bool LoadProcess() override;
  void OnCanceledClean() override { m_LoadingQueue.clear(); }

  std::deque<Queued> m_LoadingQueue;
  std::shared_ptr<const ResBundleIndices> m_ResBundleIndicies;
  std::string m_PrefixPath;
};

/// The scheduler of the requests in development mode. It outlives a restart.
class DevLoadAssetTaskPool final : public LoadTaskScheduler {
 public:
  static DevLoadAssetTaskPool& Instance();

  void AddTask(std::shared_ptr<LoadTemplateData> loadData, std::shared_ptr<const ResBundleIndices> bundleIndices,
               const std::shared_ptr<AssetCache>& assetCache, std::string prefixName, EngineEventHandler finishCallback,
               EngineEventHandler processCallback);
};

}  // namespace ZephonEngine
