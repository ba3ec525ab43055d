/*
 * Answers name queries and starts loads against the bundle lookup from ResIndices() and the bundle
 * cache. The persist calls and LoadBundles first pass their names through KnownBundles, which logs
 * and leaves out what the lookup lacks, so the cache and the load task get only listed names.
 * Bundle and asset loads run as tasks that report through the handlers passed in, while
 * LoadFromOpenBundle asks the cache directly and answers inside the call.
 */
#include "resources/manager/resource_manager.h"

#include "engine/files/file_util.h"
#include "engine/root/engine_system.h"
#include "resources/tasks/load_bundle_asset_task.h"
#include "resources/tasks/load_bundle_task.h"

namespace ZephonEngine {

std::string ResourceManager::GetRealLuaFileName(const std::string& filePath) const {
  // A script listed in both lookups gets the hash of its localized entry. A path in neither comes
  // back unchanged, with no error line.
  const LuaFileInfo* script = LocalizationLuaIndices()->Find(filePath);
  if (!script) script = LuaIndices()->Find(filePath);
  return script ? FileUtil::VersionedName(filePath, script->Md5()) : filePath;
}

std::string ResourceManager::GetRealAssetFileName(const std::string& filePath) const {
  const AssetFileInfo* const file = ResIndices()->GetBundleFileInfo(filePath);
  return file ? FileUtil::VersionedName(filePath, file->Md5()) : filePath;
}

void ResourceManager::SetBundlePersist(const std::string& bundleName, bool includeDependencies) {
  for (const std::string& name : KnownBundles(bundleName, includeDependencies, "SetBundlePersist", "dependence")) {
    m_BundleCache->SetPersist(name);
  }
}

void ResourceManager::UnsetBundlePersist(const std::string& bundleName, bool includeDependencies) {
  // Pass the same includeDependencies as to SetBundlePersist, or the marks on the dependences are
  // not taken back along with the bundle's.
  for (const std::string& name : KnownBundles(bundleName, includeDependencies, "UnsetBundlePersist", "dependence")) {
    m_BundleCache->UnsetPersist(name);
  }
}

void ResourceManager::LoadBundles(const Names& bundleNames, EngineEventHandler finishCallback,
                                  EngineEventHandler processCallback, bool includeDeps) {
  Names known;
  for (const std::string& name : bundleNames) {
    // Duplicates are kept: if A and B both depend on C, `known` becomes A, C, B, C.
    std::ranges::move(KnownBundles(name, includeDeps, "LoadBundles", "dep"), std::back_inserter(known));
  }
  const auto task = std::make_shared<LoadBundleTask>();
  task->FinishedEvent.Add(std::move(finishCallback));
  task->ProcessEvent.Add(std::move(processCallback));
  // Uses the sender instead of capturing `task`: a shared pointer stored in the task's own event
  // would keep the task alive for good.
  task->PostFinishedEvent.Add([](host::Object* sender) { static_cast<LoadBundleTask*>(sender)->Clean(); });
  task->Init(known, ResIndices(), m_BundleCache);
  task->Run();
}

void ResourceManager::LoadAssets(std::shared_ptr<LoadTemplateData> loadData, EngineEventHandler finishCallback,
                                 EngineEventHandler processCallback) {
  LoadBundleAssetTaskPool::Instance().AddTask(std::move(loadData), ResIndices(), m_BundleCache, m_AssetCache,
                                              Engine().RelativeAssetPath(), std::move(finishCallback),
                                              std::move(processCallback));
}

void ResourceManager::CancelTasks(LoadPriority keepPriority) {
  // Acts on the same pool that LoadAssets fills. LoadBundles runs its task directly, without
  // adding it there.
  LoadBundleAssetTaskPool::Instance().CancelTasks(keepPriority);
}

std::shared_ptr<host::Object> ResourceManager::LoadFromOpenBundle(const std::string& bundleName,
                                                                  const std::string& path) {
  // The hold lasts until the return, so the bundle keeps its count while the asset is read.
  const Held<BundleProxy> bundle = m_BundleCache->Hold(bundleName);
  return bundle ? bundle->LoadAsset(path) : nullptr;
}

std::unique_ptr<ITextFileCache> ResourceManager::NewMetaTableCache(const std::string& metaBundleName,
                                                                   const std::string&,
                                                                   const std::string& relativePathInBundle) {
  return std::make_unique<TextFileCache>(m_BundleCache, metaBundleName, ResIndices(), relativePathInBundle);
}

ResourceManager::Names ResourceManager::KnownBundles(const std::string& name, bool includeDependencies,
                                                     std::string_view operation,
                                                     std::string_view dependenceWord) const {
  const AssetFileInfo* const file = ResIndices()->GetBundleFileInfo(name);
  if (!file) {
    host::SharedLog::Error("{}: Can not find file in ResIndices{}", operation, name);
    return {};
  }
  // The bundle comes first, then its listed dependences, without following theirs in turn. If A
  // lists B and C and the lookup lacks C, the result is A, B and one error line.
  Names known{name};
  if (!includeDependencies) return known;
  for (const std::string_view dependence : file->Dependences()) {
    if (ResIndices()->HasBundleFileInfo(dependence)) {
      known.emplace_back(dependence);
    } else {
      host::SharedLog::Error("{}: Can not find {} file in ResIndices{}", operation, dependenceWord, dependence);
    }
  }
  return known;
}

}  // namespace ZephonEngine
