#pragma once

#include <list>
#include <memory>
#include <string>
#include <vector>

#include "engine/indices/res_bundle_indices.h"
#include "resources/caches/bundle_cache.h"
#include "resources/tasks/load_task.h"

namespace ZephonEngine {

/// Opens bundle files without loading anything out of them, and holds them until `Clean`. A repeated name is an error.
/// Only a bundle that had failed before the task came to it is retried. Main thread only.
class LoadBundleTask final : public LoadTask {
 public:
  static void Describe(host::Type<LoadBundleTask>& type);

  /// Without the lookup or the cache it logs an error, and has nothing to open.
  void Init(const std::vector<std::string>& bundleNames, std::shared_ptr<const ResBundleIndices> bundleIndices,
            const std::shared_ptr<BundleCache>& bundleCache);
  /// Gives back every count.
  void Clean();

  float Process() const { return Fraction(m_LoadedBundles.size(), m_TotalRequestBundleCount); }
  int CurBundleCount() const { return static_cast<int>(m_LoadedBundles.size()); }
  int TotalRequestBundleCount() const { return m_TotalRequestBundleCount; }
  const host::TextMap<Held<BundleProxy>>& LoadedBundleList() const { return m_LoadedBundles; }

  /// The bundle delivered last.
  const std::string& CurLoadBundleName() const { return m_CurLoadBundleName; }
  BundleProxy* CurLoadBundle() const;

 private:
  bool LoadProcess() override;
  void OnCanceledClean() override;
  void AddLoadedBundle(BundleProxy& bundle);
  void AddLoadSession(BundleProxy& bundle);

  std::shared_ptr<const ResBundleIndices> m_ResBundleIndicies;
  std::list<Held<BundleProxy>> m_LoadingQueue;
  std::list<Held<BundleProxy>> m_LoadingSession;
  host::TextMap<Held<BundleProxy>> m_LoadedBundles;
  std::string m_CurLoadBundleName;
  int m_TotalRequestBundleCount = 0;
};

}  // namespace ZephonEngine
