/*
 * Loads the assets of one request, one for each LoadProcess call, and puts them in the task's
 * container. Init takes two counts on the handle of each distinct name, one for the task and one
 * for the receiver. LoadProcess gives the first back when it is through with the asset, and hands
 * the second over only on delivery. AddTask prepares such a task and schedules it.
 */
#include "resources/tasks/dev_load_asset_task.h"

#include "host/assets/built_in.h"
#include "host/base/world.h"

namespace ZephonEngine {

void DevLoadAssetTask::Init(std::shared_ptr<LoadTemplateData> loadData, std::shared_ptr<const ResBundleIndices> indices,
                            const std::shared_ptr<AssetCache>& assetCache, std::string prefixPath) {
  if (!loadData || !assetCache) throw std::invalid_argument("a load task needs its request and the asset cache");
  if (prefixPath.empty()) host::SharedLog::Error("DevLoadAssetTask prefixPath is null or empty");
  if (!indices) host::SharedLog::Error("DevLoadAssetTask indices is null");
  SetLoadData(std::move(loadData));
  m_ResBundleIndicies = indices ? std::move(indices) : std::make_shared<ResBundleIndices>();
  m_PrefixPath = std::move(prefixPath);

  host::TextSet seen;
  for (const std::string& name : LoadData()->assetNames) {
    // Names skipped here do not count towards the total either: a, an empty name, a, b gives 2.
    if (name.empty() || !seen.insert(name).second) continue;
    m_LoadingQueue.push_back({assetCache->Hold(name), assetCache->Hold(name)});
  }
  SetTotalRequestAssetCount(m_LoadingQueue.size());
}

bool DevLoadAssetTask::LoadProcess() {
  if (m_LoadingQueue.empty()) return true;
  // Taken off the queue first, so that a cancel during the load, which clears the queue, leaves
  // this entry alone. Both counts go back when it leaves scope, unless the receiver's was handed
  // over. The name below refers into the handle that own keeps alive.
  Queued queued = std::move(m_LoadingQueue.front());
  m_LoadingQueue.pop_front();

  const std::string& name = queued.own->Name();
  const std::string path = m_ResBundleIndicies->GetNativeAssetPath(name, m_PrefixPath);
  std::shared_ptr<host::Object> asset = host::BuiltIn::Load(name);
  if (!asset) {
    host::SharedLog::Warning("Can't Load Asset in {}", path);
    AddtoError(name);
  } else if (!Finished()) {
    queued.receivers.HandOver();
    AddAssetToContainer(name, std::move(asset));
  }
  return m_LoadingQueue.empty();
}

DevLoadAssetTaskPool& DevLoadAssetTaskPool::Instance() { return host::World::Get<DevLoadAssetTaskPool>(); }

void DevLoadAssetTaskPool::AddTask(std::shared_ptr<LoadTemplateData> loadData,
                                   std::shared_ptr<const ResBundleIndices> bundleIndices,
                                   const std::shared_ptr<AssetCache>& assetCache, std::string prefixName,
                                   EngineEventHandler finishCallback, EngineEventHandler processCallback) {
  auto task = std::make_shared<DevLoadAssetTask>();
  // Init throws on a missing request or cache, so it comes before Schedule and such a task is
  // never scheduled.
  task->Init(std::move(loadData), std::move(bundleIndices), assetCache, std::move(prefixName));
  Schedule(std::move(task), std::move(finishCallback), std::move(processCallback));
}

}  // namespace ZephonEngine
