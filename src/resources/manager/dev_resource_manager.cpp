/*
 * Serves assets straight from the package folder through the host's built-in loader and a task
 * pool. The constructor registers the source folder, and later lookups use paths relative to it.
 * Bundle names are accepted and ignored, so callers can use the same interface as with real
 * bundles.
 */
#include "resources/manager/dev_resource_manager.h"

#include "engine/config/engine_config.h"
#include "engine/files/file_util.h"
#include "engine/root/engine_system.h"
#include "host/assets/built_in.h"
#include "host/base/environment.h"
#include "resources/tasks/dev_load_asset_task.h"
#include "resources/tasks/load_bundle_task.h"

namespace ZephonEngine {
namespace {

/// What lies below `folder` in a path that begins with it; empty for any other.
std::string_view PathBelow(std::string_view folder, std::string_view path) {
  // The slash test keeps out folders that merely share a beginning: below "Assets",
  // "Assets/UI/a.png" gives "UI/a.png", but "AssetsOld/a.png" and "Assets" itself give nothing.
  // The result points into `path` and must not outlive it.
  const bool inside = path.starts_with(folder) && path.substr(folder.size()).starts_with('/');
  return inside ? path.substr(folder.size() + 1) : "";
}

}  // namespace

// The package folder is what the project's paths call "Assets".
DevResourceManager::DevResourceManager() : BaseResourceManager(nullptr) {
  host::BuiltIn::AddSourceFolder(FileUtil::PathCombine(
      host::Environment::Current().package_folder, PathBelow(EngineConfig::Assets_Path, EngineConfig::Assets_Prefix)));
}

std::optional<std::string> DevResourceManager::GetMetaTable(const std::string& name) {
  // Callers pass the name without the postfix; it is added here, before the lookup in the cache.
  return BaseResourceManager::GetMetaTable(name + EngineConfig::Binary_Assets_Postfix);
}

void DevResourceManager::LoadBundles(const Names&, EngineEventHandler finishCallback, EngineEventHandler, bool) {
  const auto task = std::make_shared<LoadBundleTask>();
  // Added before Run, so that a finish during Run still reaches it. The progress handler is not
  // used, as there are no bundles to report.
  task->FinishedEvent.Add(std::move(finishCallback));
  task->Run();
}

void DevResourceManager::LoadAssets(std::shared_ptr<LoadTemplateData> loadData, EngineEventHandler finishCallback,
                                    EngineEventHandler processCallback) {
  DevLoadAssetTaskPool::Instance().AddTask(std::move(loadData), ResIndices(), m_AssetCache,
                                           FileUtil::PathCombine(EngineConfig::Assets_Path, Engine().RelativePath()),
                                           std::move(finishCallback), std::move(processCallback));
}

void DevResourceManager::CancelTasks(LoadPriority keepPriority) {
  // Acts on the pool that LoadAssets fills. The tasks of LoadBundles never enter it, so they are
  // not affected.
  DevLoadAssetTaskPool::Instance().CancelTasks(keepPriority);
}

std::shared_ptr<host::Object> DevResourceManager::LoadFromOpenBundle(const std::string&, const std::string& path) {
  // Strips the same prefix that the constructor mapped to the source folder, leaving a path
  // relative to that folder. A path outside the prefix is reduced to an empty one.
  return host::BuiltIn::Load(PathBelow(EngineConfig::Assets_Prefix, path));
}

std::unique_ptr<ITextFileCache> DevResourceManager::NewMetaTableCache(const std::string&,
                                                                      const std::string& metaFilePath,
                                                                      const std::string&) {
  // Reads from the loose file's place under the package folder, so the bundle name and the path
  // within the bundle play no part. The cache is given the index in force at this moment.
  return std::make_unique<DevTextFileCache>(
      FileUtil::PathCombine(host::Environment::Current().package_folder, Engine().RelativePath(), metaFilePath),
      ResIndices());
}

}  // namespace ZephonEngine
