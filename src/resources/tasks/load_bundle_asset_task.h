#pragma once

#include <list>
#include <memory>
#include <string>
#include <vector>

#include "resources/caches/asset_cache.h"
#include "resources/tasks/load_task_scheduler.h"

namespace ZephonEngine {

/// Serves one request from bundles: for each bundle file it opens what that needs, loads the dependence assets and then
/// delivers the requested ones. Each delivered asset's handle keeps one count, which is the receiver's to give back;
/// every other count goes back when the task ends, is cancelled or is dropped. Main thread only.
class LoadBundleAssetTask final : public LoadAssetTask {
 public:
  /// Takes its counts now. A repeated name is served once. Throws `std::invalid_argument` for a null argument.
  void Init(std::shared_ptr<LoadTemplateData> loadData, std::shared_ptr<const ResBundleIndices> bundleIndicies,
            std::shared_ptr<BundleCache> cache, std::shared_ptr<AssetCache> assetCache, std::string relativePath);

 private:
  /// The part of the request that lies in one bundle file.
  struct LoadUnit {
    static constexpr std::int64_t MaxLoadOrder = 2147483647;

    struct LoadDepAssetUnit {
      Held<AssetProxy> AProxy;
      Held<BundleProxy> BProxy;
    };

    std::int64_t LoadOrder() const;

    Held<BundleProxy> MainBundleProxy;
    std::vector<Held<BundleProxy>> BundleProxyDeps;
    std::vector<Held<AssetProxy>> AssetProxyList;
    std::vector<LoadDepAssetUnit> AssetProxyDepsList;
    /// How many at the front of each list need no further look.
    std::size_t settledBundles = 0;
    std::size_t settledAssets = 0;
    std::size_t settledDeps = 0;
  };

  /// `AtLimit` ends the frame's walk: a request is needed, and there is no room for it.
  enum class Step { Ready, Waiting, AtLimit };

  const AssetFileInfo* AcceptedFileOf(const std::string& name);
  LoadUnit NewUnit(const AssetFileInfo& file);
  void AddAsset(LoadUnit& unit, const std::string& name);
  Held<AssetProxy> HoldAsset(const std::string& name);
  void OrderUnits();

  bool LoadProcess() override;
  void OnCanceledClean() override;

  void TakeUpFinishedRequests();
  void WalkQueue();
  Step Advance(LoadUnit& unit);
  Step AdvanceBundle(BundleProxy& bundle);
  Step AdvanceAsset(AssetProxy& asset, const BundleProxy& bundle);
  Step AdvanceRequestedAsset(AssetProxy& asset, const BundleProxy& bundle);
  static Step AdvanceAll(std::size_t count, std::size_t& settled, host::FunctionRef<Step(std::size_t)> advance);
  void Deliver(const std::string& name, std::shared_ptr<host::Object> asset);
  bool HasRoom() const { return HasRoomBeside(m_LoadingSession.size() + m_Asset_LoadingSession.size()); }

  std::shared_ptr<const ResBundleIndices> m_ResBundleIndicies;
  std::shared_ptr<BundleCache> m_BundleCache;
  std::shared_ptr<AssetCache> m_AssetCache;
  std::string m_RelativeAssetPath;
  /// The names not yet delivered, each with the count that its receiver will get.
  host::TextMap<Held<AssetProxy>> m_AssetNames;
  std::list<LoadUnit> m_LoadingQueue;
  std::list<Held<BundleProxy>> m_LoadingSession;
  std::list<Held<AssetProxy>> m_Asset_LoadingSession;
};

/// The scheduler of the requests on a device. It outlives a restart.
class LoadBundleAssetTaskPool final : public LoadTaskScheduler {
 public:
  static LoadBundleAssetTaskPool& Instance();

  void AddTask(std::shared_ptr<LoadTemplateData> loadData, std::shared_ptr<const ResBundleIndices> bundleIndices,
               std::shared_ptr<BundleCache> bundleCache, std::shared_ptr<AssetCache> assetCache,
               std::string relativeAssetPath, EngineEventHandler finishCallback, EngineEventHandler processCallback);
};

}  // namespace ZephonEngine
