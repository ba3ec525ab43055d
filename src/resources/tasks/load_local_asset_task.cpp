/*
 * Loads built-in resources asynchronously: units move from the queue to the session while there is
 * room, and leave it with an asset or an error.
 */
#include "resources/tasks/load_local_asset_task.h"

#include "host/assets/built_in.h"
#include "host/base/log.h"

namespace ZephonEngine {

void LoadLocalAssetTask::Init(const std::vector<std::string>& assetNames, const std::string& prefixPath) {
  if (prefixPath.empty()) host::SharedLog::Error("LoadLocalAssetTask prefixPath is null or empty");
  m_LoadingQueue.clear();
  for (const std::string& name : assetNames) m_LoadingQueue.push_back({name, nullptr});
  // Repeats count here but are stored once, so a, a ends at a progress of 0.5.
  SetTotalRequestAssetCount(m_LoadingQueue.size());
}

bool LoadLocalAssetTask::LoadProcess() {
  m_LoadingSession.remove_if([&](const LoadUnit& unit) {
    // After a handler has cancelled the task, the remaining units stay put until the step is over
    // and the lists are cleaned.
    if (Finished() || !unit.requestLoader->IsDone()) return false;
    const std::shared_ptr<host::Object> asset = unit.requestLoader->Result();
    asset ? AddAssetToContainer(unit.assetName, asset) : AddtoError(unit.assetName);
    return true;
  });
  while (!m_LoadingQueue.empty() && HasRoomBeside(m_LoadingSession.size())) {
    m_LoadingQueue.front().requestLoader = host::BuiltIn::LoadAsync(m_LoadingQueue.front().assetName);
    m_LoadingSession.splice(m_LoadingSession.end(), m_LoadingQueue, m_LoadingQueue.begin());
  }
  return m_LoadingQueue.empty() && m_LoadingSession.empty();
}

void LoadLocalAssetTask::OnCanceledClean() {
  m_LoadingQueue.clear();
  m_LoadingSession.clear();
}

void LoadLocalAssetTask::AddAssetToContainer(const std::string& name, std::shared_ptr<host::Object> asset) {
  // With a callback set, the base is bypassed, so no ProcessEvent is raised either.
  if (!AddAsset_CB) return LoadAssetTask::AddAssetToContainer(name, std::move(asset));
  host::LogExceptions([&] { AddAsset_CB(name, std::move(asset)); });
}

}  // namespace ZephonEngine
