/*
 * Loads the indices that the updated content needs, then swaps the start-up's assets for those of
 * the game. `StartLoadFile` asks for the indices, and each report comes to `LoadIndexHandler`,
 * which sets a flag. With all three flags up, `ReleaseStartUp` frees the panels and fonts over
 * several frames and ends in `ReloadShaders`. That leads to `LoadFont`, at once or after the
 * shader bundle has loaded, and the caller's handler goes out with the font request.
 */
#include "startup/load_file_proxy.h"

#include "engine/index_tasks/load_indices_tasks.h"
#include "engine/root/coroutine_task_manager.h"
#include "engine/root/engine_system.h"
#include "host/assets/asset_library.h"
#include "localization/service/localization_system.h"
#include "presentation/effects/glue/zyl_util.h"
#include "presentation/effects/zyl_manager.h"
#include "resources/facade/load_manager.h"
#include "resources/manager/base_resource_manager.h"
#include "resources/pools/asset_pool.h"
#include "resources/pools/game_object_pool.h"
#include "update/file_manager/file_manager.h"
#include "update/flows/download_process_panel.h"
#include "update/flows/version_check_panel.h"

namespace {

using host::SharedLog;
using ZephonEngine::EngineSystem;
using ZephonEngine::LoadManager;
using ZephonEngine::LoadPriority;

constexpr const char* kCommonTemplates[] = {
    "UI/Prefabs/Loading/LoadingPanel.prefab",    "UI/Prefabs/Loading/LoadingProcess.prefab",
    "UI/Prefabs/Common/ClickPointEffect.prefab", "UI/Prefabs/Loading/SkipGuideItem.prefab",
    "UI/Prefabs/Common/PopUpPanel.prefab",       "UI/Prefabs/Common/CommonConfirmPanel.prefab",
};

// The pool gets back the whole object that holds the panel, and a panel that is already gone is
// passed over.
void ReleasePanel(const host::Component* panel) {
  if (panel) ZephonEngine::GameObjectPool::Instance().Release(&panel->Owner(), true);
}

}  // namespace

LoadFileProxy::LoadFileProxy(ProxyContainer& main)
    : Proxy(main), _shaderBundleName(ZephonEngine::AssetPool::Shader_Bundle_Name) {}

void LoadFileProxy::StartLoadFile(ClientDownloadStatus downloadStatus,
                                  ZephonEngine::EngineEventHandler loadFontFinishedHandler) {
  SharedLog::Info("[LoadFileProxy]Start to load file");
  Zyl::ZylManager::InstanceHandler() = &Corvane::ZylUtil::Spawn;
  // Kept in a member because the fonts are asked for only several frames later, in `LoadFont`.
  _loadFontFinishedHandler = std::move(loadFontFinishedHandler);

  // Without new asset files, the file index that the start-up loaded is still the one in force.
  _loadFileIndexIsOver = !NeedsAssetFiles(downloadStatus);
  SetLoadDependenceStatus(_loadFileIndexIsOver);
  ZephonEngine::FileManager& files = EngineSystem::Current().FileManager();
  if (!_loadFileIndexIsOver) files.LoadFileIndices(host::Guarded(this, &LoadFileProxy::LoadIndexHandler));
  files.LoadLuaIndices(host::Guarded(this, &LoadFileProxy::LoadIndexHandler));
}

// Asks for the dependence index, but only once the file index is in force. With `false` it does
// nothing, and the request is made later by `LoadIndexHandler`.
void LoadFileProxy::SetLoadDependenceStatus(bool status) {
  if (!status) return;
  EngineSystem::Current().FileManager().LoadDependenceIndices(host::Guarded(this, &LoadFileProxy::LoadIndexHandler));
}

// Tells the reports apart by the sender's dynamic type. A null sender is allowed, since each cast
// then gives null.
void LoadFileProxy::LoadIndexHandler(host::Object* sender) {
  if (dynamic_cast<ZephonEngine::LoadFileIndicesTask*>(sender)) {
    SharedLog::Info("[LoadFileProxy]Load File Indices over");
    _loadFileIndexIsOver = true;
    // There is no need to test the three flags here, because the dependence index is only now
    // being asked for and its own report will follow.
    return SetLoadDependenceStatus(true);
  }
  const bool scripts = dynamic_cast<ZephonEngine::LoadLuaIndicesTask*>(sender);
  const bool dependences = dynamic_cast<ZephonEngine::LoadDependenceIndicesTask*>(sender);
  // Development mode reports without a sender: the first such report stands for the scripts, the second for the rest.
  const bool unknown = !scripts && !dependences;
  if (scripts || (unknown && !_loadLuaIndexIsOver)) {
    SharedLog::Info("[LoadFileProxy]Load Lua Indices over");
    _loadLuaIndexIsOver = true;
  } else if (dependences || !_loadDependenceIndexIsOver) {
    SharedLog::Info("[LoadFileProxy]Load Dependence Indices over");
    _loadDependenceIndexIsOver = true;
  }

  // The script and dependence reports may come in either order; the last one gets past this line
  // and starts the release.
  if (!_loadFileIndexIsOver || !_loadLuaIndexIsOver || !_loadDependenceIndexIsOver) return;
  SharedLog::Info("[LoadFileProxy]Loading config finished");
  EngineSystem::Current().CoroutineTaskManager().CoroutineTask(ReleaseStartUp());
}

// It runs on `GameMain`, which owns this proxy, and so cannot outlive it.
host::Routine LoadFileProxy::ReleaseStartUp() {
  ReleasePanel(_container.LoadPanel().Get());
  co_yield host::NextFrame{};
  ReleasePanel(_container.VersionCheckPanel().Get());
  co_yield host::NextFrame{};
  // The container forgets its panels only after both have been released; any sooner,
  // `ReleasePanel` would be handed null and the objects would stay.
  _container.DestroyVerisonPanel();
  co_yield host::NextFrame{};
  // The fonts go after the panels whose texts use them, and `UnloadUnused` comes a frame later,
  // when nothing here refers to either any more.
  LocalizationSystem::Instance().ClearAll();
  LoadManager::Instance().ClearFonts(false);
  co_yield host::NextFrame{};
  host::AssetLibrary::UnloadUnused();
  co_yield host::NextFrame{};
  ReloadShaders();
}

// An unchanged stored name means that the update brought no new shaders, so the open bundle stays
// and the fonts load at once. Development mode takes the same short way. Otherwise the bundle is
// loaded again under its usual name, and `LoadFont` waits for it as the finish handler.
void LoadFileProxy::ReloadShaders() {
  ZephonEngine::BaseResourceManager& resources = EngineSystem::Current().ResourceManager();
  if (EngineSystem::Current().DevelopMode() || resources.GetRealAssetFileName(_shaderBundleName) == _shaderBundlePath) {
    return LoadFont(nullptr);
  }
  const std::vector<std::string> names{_shaderBundleName};
  LoadManager::Instance().UnsetPersistentBundles(names);
  resources.SetBundlesPersist(names, false);
  SharedLog::Info("Start to load persist bundle");
  resources.LoadBundles(names, host::Guarded(this, &LoadFileProxy::LoadFont), nullptr, false);
}

// Makes two separate requests, so the caller waits for the fonts alone. The sender is not used,
// which is why `ReloadShaders` may pass null.
void LoadFileProxy::LoadFont(host::Object*) {
  SharedLog::Info("[LoadFileProxy]Loading persist bundle finished, start load font");
  LoadManager& loader = LoadManager::Instance();
  // The id of 0 means that this high request replaces no other high one.
  loader.AddPoolTemplate({LocalizationSystem::Instance().FontAssetname()}, _loadFontFinishedHandler, nullptr,
                         LoadPriority::High, 0);
  const std::vector<std::string> templates(std::begin(kCommonTemplates), std::end(kCommonTemplates));
  for (const std::string& name : templates) loader.SetPersistentAsset(name);
  // As a permanent request this runs beside the fonts and survives the general clear. It has no
  // handler, so nothing is told when the templates are ready.
  loader.AddPoolTemplate(templates, nullptr, nullptr, LoadPriority::Permanent, 0);
}
