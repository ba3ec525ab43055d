/*
 * Brings up an engine on content that a test supplies, and lets tests load from it and look at
 * what stays held. StartWithContent writes the package, starts the root and, outside development
 * mode, loads the file, Lua and dependence indices in that order. The ResourceTest members then
 * work on the loader and caches of the current root.
 */
#include "support/resource_test.h"

#include "engine/config/engine_config.h"
#include "engine/files/file_util.h"
#include "engine/index_tasks/load_indices_tasks.h"
#include "host/base/environment.h"
#include "packer/packer.h"
#include "resources/pools/asset_ref_manager.h"

namespace test {
namespace {

using namespace ZephonEngine;

// Runs an index task to its end by running frames. The task gets the versioned name below `folder`
// and the plain name in the writable folder.
template <class Task>
std::shared_ptr<Task> LoadIndex(const std::string& folder, std::string_view name, std::string_view version) {
  const auto task = std::make_shared<Task>(FileUtil::PathCombine(folder, FileUtil::VersionedName(name, version)),
                                           FileUtil::PathCombine(EngineSystem::Current().PersisDataPath(), name));
  task->Run();
  if (!Sandbox::RunUntil([&] { return task->Finished(); })) throw std::runtime_error("an index did not load");
  return task;
}

}  // namespace

void StartWithContent(const packer::FileTree& source, bool develop_mode) {
  host::Environment& environment = host::Environment::Current();
  environment.editor = develop_mode;
  const packer::FileTree package = develop_mode ? source : packer::Pack(source).package;
  packer::WriteTree(environment.package_folder, package);
  const EngineSystem& root = StartEngine(develop_mode);
  // In development mode no index is loaded.
  if (develop_mode) return;

  // The fields are separated by "|": the first is the version of the file indices, the second that
  // of the Lua indices.
  const auto versions = host::Split(package.at("packaged/Android/Version/Version.bytes"), '|');
  BaseResourceManager& resources = root.ResourceManager();
  resources.SetResIndices(
      LoadIndex<LoadFileIndicesTask>(root.StreamAssetsUrl(), EngineConfig::FileIndices_Path, versions[0])
          ->ResIndices());
  resources.SetLuaIndices(
      LoadIndex<LoadLuaIndicesTask>(root.RelativePath(), EngineConfig::LuaIndices_Path, versions[1])->LuaIndices());
  const char* const dependences = EngineConfig::DependenceIndices_Path;
  // This index has no field in the version file. Its version is the MD5 that the file indices
  // record for it, so those must be set before this.
  AssetRefManager::Instance().SetDependenceIndices(
      LoadIndex<LoadDependenceIndicesTask>(root.StreamAssetsUrl(), dependences,
                                           resources.ResIndices()->GetBundleFileInfo(dependences)->Md5())
          ->DependenceIndices());
}

packer::FileTree AsAssets(const packer::FileTree& assets) {
  packer::FileTree source;
  // "UI/Row.prefab" becomes "Corvane/UI/Row.prefab".
  for (const auto& [name, bytes] : assets) source["Corvane/" + name] = bytes;
  return source;
}

bool ResourceTest::Pool(std::vector<std::string> names, LoadPriority priority) {
  // Shared with the callback, because the request may finish after RunUntil has given up and this
  // function has returned.
  const auto finished = std::make_shared<bool>(false);
  Loader().AddPoolTemplate(
      std::move(names), [finished](host::Object*) { *finished = true; }, {}, priority, 0);
  return RunUntil([&] { return *finished; });
}

std::string ResourceTest::PackagedBundle(const std::string& name) {
  return FileUtil::PathCombine(EngineSystem::Current().StreamAssetsPath(), Resources().GetRealAssetFileName(name));
}

std::vector<std::string> ResourceTest::HeldHandles() {
  std::vector<std::string> held;
  const auto list = [&](const auto& cache) {
    for (const auto& [name, proxy] : cache.All()) {
      // An entry counts as held while it has references or is still loaded, so "name:0" is one
      // that nobody references but that has not been unloaded. Entries with neither are left out.
      if (proxy->RefCount() != 0 || proxy->Loaded()) held.push_back(fmt::format("{}:{}", name, proxy->RefCount()));
    }
  };
  list(Resources().GetAssetCache());
  // The bundle cache may be absent, and then only the assets are listed.
  if (const BundleCache* bundles = Resources().GetBundleCache()) list(*bundles);
  std::ranges::sort(held);
  return held;
}

}  // namespace test
