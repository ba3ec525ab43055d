/*
 * Turns one request for asset names into units, one per bundle file, and works them off over the
 * frames. Init takes holds on the bundles and assets up front, fills the queue and sorts it. Each
 * LoadProcess first polls the requests this task has started, then walks the queue; a unit opens
 * its bundles, then loads the dependence assets, then the requested ones. The two session lists
 * hold what is in flight, and their joint size is measured against the session limit. A name stays
 * in m_AssetNames until Deliver or a failure takes it out, which keeps repeated visits harmless.
 */
#include "resources/tasks/load_bundle_asset_task.h"

#include <map>
#include <unordered_map>

#include "host/base/world.h"
#include "resources/caches/dependence_graph.h"

namespace ZephonEngine {

// Sums the counts of the main bundle and its dependences: a main bundle at 2 with dependences at 1
// and 3 gives 6. A unit without dependences whose main bundle is not shared gets the maximum
// instead, so it sorts behind the smaller sums.
std::int64_t LoadBundleAssetTask::LoadUnit::LoadOrder() const {
  if (BundleProxyDeps.empty() && !BundleCache::IsShared(MainBundleProxy.Get())) return MaxLoadOrder;
  std::int64_t order = MainBundleProxy->RefCount();
  for (const Held<BundleProxy>& bundle : BundleProxyDeps) order += bundle->RefCount();
  return order;
}

void LoadBundleAssetTask::Init(std::shared_ptr<LoadTemplateData> loadData,
                               std::shared_ptr<const ResBundleIndices> bundleIndicies,
                               std::shared_ptr<BundleCache> cache, std::shared_ptr<AssetCache> assetCache,
                               std::string relativePath) {
  if (!loadData || !bundleIndicies || !cache || !assetCache) {
    throw std::invalid_argument("a load task needs its request, the lookup and both caches");
  }
  // A second Init starts from empty lists, and the holds of the former request go back here.
  OnCanceledClean();
  SetLoadData(std::move(loadData));
  m_ResBundleIndicies = std::move(bundleIndicies);
  m_BundleCache = std::move(cache);
  m_AssetCache = std::move(assetCache);
  m_RelativeAssetPath = std::move(relativePath);

  // Names in the same file share a unit. The pointers stay valid while the queue grows, because a
  // std::list never moves its elements.
  std::unordered_map<const AssetFileInfo*, LoadUnit*> units;
  // A copy: an error line reaches handlers, which may change the request.
  for (const std::string& name : std::vector(LoadData()->assetNames)) {
    // An empty name is skipped silently. A rejected name never enters m_AssetNames, so a repeat of
    // it is looked up and reported again.
    const AssetFileInfo* const file = name.empty() || m_AssetNames.contains(name) ? nullptr : AcceptedFileOf(name);
    if (!file) continue;
    LoadUnit*& unit = units[file];
    if (!unit) unit = &m_LoadingQueue.emplace_back(NewUnit(*file));
    AddAsset(*unit, name);
  }
  // Only distinct accepted names count: for a, a and b with b rejected the total is 1.
  SetTotalRequestAssetCount(m_AssetNames.size());
  OrderUnits();
}

// A name without asset info is not rejected at once; the lookup of its bundle file decides. Null
// means that the error is already noted.
const AssetFileInfo* LoadBundleAssetTask::AcceptedFileOf(const std::string& name) {
  const AssetInfo* const asset = m_ResBundleIndicies->GetAssetInfo(name);
  if (asset && asset->Storage() != AssetInfo::StorageMode::BundleFile) {
    const bool is_native = asset->Storage() == AssetInfo::StorageMode::Native;
    AddtoError(fmt::format("In Release Mode Not Support {} Asset Load: {}", is_native ? "Native" : "Resource", name));
    return nullptr;
  }
  const AssetFileInfo* const file = BundleFileOf(*m_ResBundleIndicies, name);
  if (!file) AddtoError(name);
  return file;
}

LoadBundleAssetTask::LoadUnit LoadBundleAssetTask::NewUnit(const AssetFileInfo& file) {
  LoadUnit unit;
  unit.MainBundleProxy = m_BundleCache->Hold(file.FileName());
  for (const std::string_view name : file.Dependences()) {
    unit.BundleProxyDeps.push_back(m_BundleCache->Hold(name));
  }
  return unit;
}

void LoadBundleAssetTask::AddAsset(LoadUnit& unit, const std::string& name) {
  // Two holds per requested asset: the unit's own lasts until the unit is erased, the one in
  // m_AssetNames is for the receiver.
  m_AssetNames.emplace(name, Held(unit.AssetProxyList.emplace_back(HoldAsset(name)).Get()));
  // Deepest first, so that a dependence is requested before the assets that build on it. One that
  // has no bundle file is left out without an error.
  for (const std::string& dependence : DependenceGraph::Current().Walk(name, DependenceGraph::Order::DeepestFirst)) {
    if (const AssetFileInfo* file = BundleFileOf(*m_ResBundleIndicies, dependence)) {
      unit.AssetProxyDepsList.push_back({HoldAsset(dependence), m_BundleCache->Hold(file->FileName())});
    }
  }
}

Held<AssetProxy> LoadBundleAssetTask::HoldAsset(const std::string& name) {
  Held<AssetProxy> asset = m_AssetCache->Hold(name);
  asset->RelativeAssetPath = m_RelativeAssetPath;
  return asset;
}

// The least held bundles come first. Among equals, units of the same first dependence stand together, the later first.
void LoadBundleAssetTask::OrderUnits() {
  // The units of one load order in their final sequence, with the front unit of each group under
  // its first dependence.
  struct Rank {
    std::list<LoadUnit> units;
    std::unordered_map<const BundleProxy*, std::list<LoadUnit>::iterator> groups;
  };
  std::map<std::int64_t, Rank> ranks;
  while (!m_LoadingQueue.empty()) {
    const auto unit = m_LoadingQueue.begin();
    const std::int64_t order = unit->LoadOrder();
    Rank& rank = ranks[order];
    auto place = rank.units.end();
    if (order != LoadUnit::MaxLoadOrder) {
      const BundleProxy* const first = unit->BundleProxyDeps.empty() ? nullptr : unit->BundleProxyDeps.front().Get();
      // A new group starts at the end; a known one yields its front unit, and this unit goes
      // before it and becomes the front. With first dependences X, Y, X, units 1, 2, 3 end up as
      // 3, 1, 2. Splicing keeps the stored iterators valid.
      place = std::exchange(rank.groups.try_emplace(first, place).first->second, unit);
    }
    rank.units.splice(place, m_LoadingQueue, unit);
  }
  for (auto& [order, rank] : ranks) m_LoadingQueue.splice(m_LoadingQueue.end(), rank.units);
}

bool LoadBundleAssetTask::LoadProcess() {
  // Polling comes first, so that the room freed by finished requests can be used by the walk in
  // the same frame.
  TakeUpFinishedRequests();
  WalkQueue();
  return m_LoadingQueue.empty() && m_LoadingSession.empty() && m_Asset_LoadingSession.empty();
}

// Clearing m_AssetNames gives back the counts that were not handed over. This must not run during
// a walk, which holds references into the queue.
void LoadBundleAssetTask::OnCanceledClean() {
  m_LoadingQueue.clear();
  m_LoadingSession.clear();
  m_Asset_LoadingSession.clear();
  m_AssetNames.clear();
}

void LoadBundleAssetTask::TakeUpFinishedRequests() {
  m_LoadingSession.remove_if([](const Held<BundleProxy>& bundle) { return bundle->TryLoadBundleFromLoader(); });
  m_Asset_LoadingSession.remove_if([&](const Held<AssetProxy>& asset) {
    if (!asset->TryLoadAssetFromLoader()) return false;
    // Dependence assets pass through here too; Deliver ignores them unless their name is still
    // pending. A failed asset just leaves, and its error is written when the unit comes to it.
    if (asset->Loaded()) Deliver(asset->Name(), asset->InnerAsset());
    return true;
  });
}

// A waiting unit does not hold up those behind it, but a full session does, so earlier units get
// the next free place. Finished is checked each round because a delivery can reach a handler that
// cancels the task.
void LoadBundleAssetTask::WalkQueue() {
  for (auto unit = m_LoadingQueue.begin(); unit != m_LoadingQueue.end() && !Finished();) {
    const Step step = Advance(*unit);
    if (step == Step::AtLimit) return;
    unit = step == Step::Ready ? m_LoadingQueue.erase(unit) : std::next(unit);
  }
}

LoadBundleAssetTask::Step LoadBundleAssetTask::Advance(LoadUnit& unit) {
  BundleProxy& main = *unit.MainBundleProxy;
  const std::size_t dependences = unit.BundleProxyDeps.size();
  // The dependences come first and the main bundle last: with two dependences, indexes 0 and 1 are
  // theirs and 2 is the main one.
  Step step = AdvanceAll(dependences + 1, unit.settledBundles, [&](std::size_t i) {
    return AdvanceBundle(i < dependences ? *unit.BundleProxyDeps[i] : main);
  });
  if (step != Step::Ready) return step;

  step = AdvanceAll(unit.AssetProxyDepsList.size(), unit.settledDeps, [&](std::size_t i) {
    return AdvanceAsset(*unit.AssetProxyDepsList[i].AProxy, *unit.AssetProxyDepsList[i].BProxy);
  });
  if (step != Step::Ready) return step;

  return AdvanceAll(unit.AssetProxyList.size(), unit.settledAssets,
                    [&](std::size_t i) { return AdvanceRequestedAsset(*unit.AssetProxyList[i], main); });
}

// Only the unbroken run of ready items at the front is settled. Ready, Waiting, Ready leaves
// settled at 1, and the next call starts at index 1 and asks the third item again. So `advance`
// must bear being called again for an item that was already ready.
LoadBundleAssetTask::Step LoadBundleAssetTask::AdvanceAll(std::size_t count, std::size_t& settled,
                                                          host::FunctionRef<Step(std::size_t)> advance) {
  for (std::size_t i = settled; i < count; ++i) {
    const Step step = advance(i);
    if (step == Step::AtLimit) return step;
    if (step == Step::Ready && i == settled) ++settled;
  }
  return settled == count ? Step::Ready : Step::Waiting;
}

LoadBundleAssetTask::Step LoadBundleAssetTask::AdvanceBundle(BundleProxy& bundle) {
  // A failed bundle without a retry counts as ready too; otherwise the unit would wait for ever.
  if (bundle.LoadedOrFailed() && !bundle.NeedsRetry()) return Step::Ready;
  if (bundle.IsLoading()) {
    bundle.TryLoadBundleFromLoader();
  } else if (bundle.Failed() || HasRoom()) {
    m_LoadingSession.emplace_back(&bundle)->CreateLoader(*m_ResBundleIndicies);
  } else {
    return Step::AtLimit;
  }
  return Step::Waiting;
}

LoadBundleAssetTask::Step LoadBundleAssetTask::AdvanceAsset(AssetProxy& asset, const BundleProxy& bundle) {
  if (asset.LoadedOrFailed()) return Step::Ready;
  if (asset.IsLoading()) {
    asset.TryLoadAssetFromLoader();
    return Step::Waiting;
  }
  if (!HasRoom()) return Step::AtLimit;
  // Without an open bundle nothing is requested, and the first poll marks the asset failed.
  if (bundle.Loaded()) asset.CreateLoader(bundle.InnerAB());
  m_Asset_LoadingSession.emplace_back(&asset);
  return Step::Waiting;
}

LoadBundleAssetTask::Step LoadBundleAssetTask::AdvanceRequestedAsset(AssetProxy& asset, const BundleProxy& bundle) {
  // Nothing is loaded out of a bundle with scenes; the receiver gets an empty object under the
  // requested name.
  if (bundle.HoldsScenes()) {
    Deliver(asset.Name(), std::make_shared<host::Object>());
    return Step::Ready;
  }
  const Step step = AdvanceAsset(asset, bundle);
  if (step != Step::Ready) return step;
  if (asset.Loaded()) {
    Deliver(asset.Name(), asset.InnerAsset());
  } else if (m_AssetNames.erase(asset.Name())) {
    AddtoError(asset.Name());
  }
  return Step::Ready;
}

void LoadBundleAssetTask::Deliver(const std::string& name, std::shared_ptr<host::Object> asset) {
  const auto pending = m_AssetNames.find(name);
  if (Finished() || pending == m_AssetNames.end()) return;
  // HandOver has to precede the erase, or the receiver's count would go back with the entry. The
  // entry is gone before handlers run, so the name cannot be delivered twice.
  pending->second.HandOver();
  m_AssetNames.erase(pending);
  AddAssetToContainer(name, std::move(asset));
}

LoadBundleAssetTaskPool& LoadBundleAssetTaskPool::Instance() { return host::World::Get<LoadBundleAssetTaskPool>(); }

void LoadBundleAssetTaskPool::AddTask(std::shared_ptr<LoadTemplateData> loadData,
                                      std::shared_ptr<const ResBundleIndices> bundleIndices,
                                      std::shared_ptr<BundleCache> bundleCache, std::shared_ptr<AssetCache> assetCache,
                                      std::string relativeAssetPath, EngineEventHandler finishCallback,
                                      EngineEventHandler processCallback) {
  auto task = std::make_shared<LoadBundleAssetTask>();
  // Init must come before Schedule, which reads the priority and id from the load data. If Init
  // throws, nothing has been scheduled.
  task->Init(std::move(loadData), std::move(bundleIndices), std::move(bundleCache), std::move(assetCache),
             std::move(relativeAssetPath));
  Schedule(std::move(task), std::move(finishCallback), std::move(processCallback));
}

}  // namespace ZephonEngine
