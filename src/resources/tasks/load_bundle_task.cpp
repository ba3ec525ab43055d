/*
 * Opens a list of bundles over several frames and keeps a hold on those that loaded. Bundles move
 * from the queue to the session when this task requests them, and from either list to
 * m_LoadedBundles or the error list.
 */
#include "resources/tasks/load_bundle_task.h"

namespace ZephonEngine {

void LoadBundleTask::Init(const std::vector<std::string>& bundleNames,
                          std::shared_ptr<const ResBundleIndices> bundleIndices,
                          const std::shared_ptr<BundleCache>& bundleCache) {
  if (!bundleCache) host::SharedLog::Error("LoadBundleTask bundleCache is null");
  if (!bundleIndices) host::SharedLog::Error("LoadBundleTask bundleIndices is null");
  Clean();
  m_ResBundleIndicies = std::move(bundleIndices);
  if (bundleCache && m_ResBundleIndicies) {
    for (const std::string& name : bundleNames) {
      // A name for which the cache gives no hold is dropped and does not count in the total.
      if (Held<BundleProxy> bundle = bundleCache->Hold(name)) m_LoadingQueue.push_back(std::move(bundle));
    }
  }
  m_TotalRequestBundleCount = static_cast<int>(m_LoadingQueue.size());
}

void LoadBundleTask::Clean() {
  // Inside a step LoadProcess is iterating over both lists, so only the loaded bundles are let go
  // here.
  if (!InStep()) OnCanceledClean();
  m_LoadedBundles.clear();
}

BundleProxy* LoadBundleTask::CurLoadBundle() const {
  const auto found = m_LoadedBundles.find(m_CurLoadBundleName);
  return found == m_LoadedBundles.end() ? nullptr : found->second.Get();
}

bool LoadBundleTask::LoadProcess() {
  m_LoadingSession.remove_if([&](const Held<BundleProxy>& bundle) {
    if (!bundle->TryLoadBundleFromLoader()) return false;
    AddLoadedBundle(*bundle);
    return true;
  });

  for (auto queued = m_LoadingQueue.begin(); queued != m_LoadingQueue.end();) {
    BundleProxy& bundle = **queued;
    if (bundle.LoadedOrFailed()) {
      AddLoadedBundle(bundle);
      // The earlier failure is reported first, then the retry starts regardless of room.
      if (bundle.NeedsRetry()) AddLoadSession(bundle);
    } else if (bundle.IsLoading()) {
      // It stays queued, and a later frame takes the result.
      bundle.TryLoadBundleFromLoader();
      ++queued;
      continue;
    } else if (HasRoomBeside(m_LoadingSession.size())) {
      AddLoadSession(bundle);
    } else {
      return false;
    }
    queued = m_LoadingQueue.erase(queued);
  }
  return m_LoadingQueue.empty() && m_LoadingSession.empty();
}

void LoadBundleTask::OnCanceledClean() {
  m_LoadingQueue.clear();
  m_LoadingSession.clear();
}

void LoadBundleTask::AddLoadedBundle(BundleProxy& bundle) {
  if (Finished()) return;
  // For the names a, a the second one lands in the error list, and progress ends at 1 of 2.
  if (!bundle.Loaded() || !m_LoadedBundles.try_emplace(bundle.Name(), &bundle).second) return AddtoError(bundle.Name());
  m_CurLoadBundleName = bundle.Name();
  OnProcess();
}

void LoadBundleTask::AddLoadSession(BundleProxy& bundle) {
  m_LoadingSession.emplace_back(&bundle)->CreateLoader(*m_ResBundleIndicies);
}

}  // namespace ZephonEngine
