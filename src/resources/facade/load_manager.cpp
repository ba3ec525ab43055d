/*
 * Takes the loading requests of scripts and engine code and turns them into tasks, pool entries
 * and persist marks. A request for assets loses the names that are already pooled, the resource
 * manager loads the rest, and OnAssetDelivered puts each delivered asset into one of two pools.
 * The clears empty those pools and start the unloading of unused assets a frame later. Script
 * functions mostly travel inside ScriptHandlers, which turns them into engine event handlers.
 */
#include "resources/facade/load_manager.h"

#include "engine/root/engine_system.h"
#include "host/assets/asset_library.h"
#include "host/base/game_time.h"
#include "host/script/script_state.h"
#include "resources/facade/warm_up_svc_task.h"
#include "resources/manager/base_resource_manager.h"
#include "resources/pools/module_asset_ref_manager.h"
#include "resources/scenes/scene_tasks.h"
#include "resources/tasks/load_bundle_task.h"

namespace ZephonEngine {
namespace {

BaseResourceManager& Resources() { return EngineSystem::Current().ResourceManager(); }
AssetCache& Assets() { return Resources().GetAssetCache(); }

/// The two script functions of one request. The finish releases both, even when a script goes on holding the task.
class ScriptHandlers {
 public:
  // Both handlers share one Functions object, which is how the finish can empty the progress
  // function too.
  explicit ScriptHandlers(host::ScriptFunction finish, host::ScriptFunction progress = {})
      : functions_(std::make_shared<Functions>(std::move(finish), std::move(progress))) {}

  EngineEventHandler Finish() const {
    // The functions are moved out before the call, so a finish that arrives again, even from
    // inside the script, finds none left.
    return [functions = functions_](host::Object*) { std::exchange(*functions, {}).finish.CallLogged(); };
  }

  /// Calls the progress function with what `argument` makes of the sender, which is a `Task`.
  template <class Task, class Argument>
  EngineEventHandler Progress(Argument argument) const {
    // An empty handler tells the receiver that there is nothing to call, as OnAssetDelivered
    // checks.
    if (!functions_->progress) return {};
    return [functions = functions_, argument](host::Object* sender) {
      // The cast is unchecked, so Task must be the real type of the sender.
      functions->progress.CallLogged(std::invoke(argument, static_cast<Task*>(sender)));
    };
  }

 private:
  struct Functions {
    host::ScriptFunction finish;
    host::ScriptFunction progress;
  };

  std::shared_ptr<Functions> functions_;
};

/// Visits all that the asset depends on, and then the asset.
void ForAssetAndDependences(std::string_view assetName, host::FunctionRef<void(const std::string&)> visit) {
  // Holding the asset makes it collect its dependences, without which the list could be empty. The
  // hold ends with this function and closes the handle if nobody else has a count on it.
  const Held<AssetProxy> asset = Assets().Hold(assetName);
  if (!asset) return;
  // The walk runs over a copy, because a visit may close handles, and closing a handle clears its
  // list.
  for (const AssetProxy* dependence : std::vector(asset->DependenceAssetProxys())) visit(dependence->Name());
  visit(asset->Name());
}

// A frame later, when the instances that a clear has destroyed are gone.
host::Routine UnloadAssets() {
  co_yield host::NextFrame{};
  host::AssetLibrary::UnloadUnused();
  if (host::ScriptState* scripts = host::ScriptState::Current()) scripts->CollectGarbage();
}

void StartUnloadingAssets() { EngineSystem::Current().CoroutineTaskManager().CoroutineTask(UnloadAssets()); }

void StartFileOperation(const FileOperationHooks::Operation& operation, host::ScriptFunction finish, bool needReStart) {
  // Thrown before the script function is wrapped, so in that case the finish is not called.
  if (!operation) throw std::logic_error("the engine has no file manager");
  operation(ScriptHandlers(std::move(finish)).Finish(), needReStart);
}

}  // namespace

// Makes both pools together with the manager, and Destroy drops them with it.
LoadManager::LoadManager() {
  AssetPool::Instance();
  GameObjectPool::Instance();
}

LoadManager& LoadManager::Instance() {
  if (LoadManager* existing = Existing()) return *existing;
  // Checked first: pools that were made during a restart would cling to the old scene's objects.
  Resources();
  return host::World::Get<LoadManager>();
}

void LoadManager::Initialize() {
  Instance();
  host::SharedLog::Info("Initialize LoadManager");
}

// Tasks are cancelled before the pools are cleared and dropped, so that they do not deliver into
// them. Without an engine system there is no resource manager to ask, and only the pools and the
// manager go.
void LoadManager::Destroy() {
  LoadManager* const existing = Existing();
  if (!existing) return;
  if (EngineSystem::Instance()) {
    Resources().CancelTasks(LoadPriority::Invalid);
    existing->ClearAll();
  }
  AssetPool::Destroy();
  GameObjectPool::Destroy();
  host::World::Drop<LoadManager>();
}

void LoadManager::AddPoolTemplateLua(Names assetNames, host::ScriptFunction finish, host::ScriptFunction progress,
                                     int priority, int uniqueTaskId) {
  const ScriptHandlers handlers(std::move(finish), std::move(progress));
  AddPoolTemplate(std::move(assetNames), handlers.Finish(), handlers.Progress<LoadAssetTask>(&LoadAssetTask::Process),
                  static_cast<LoadPriority>(priority), uniqueTaskId);
}

void LoadManager::AddPoolTemplate(Names assetNames, EngineEventHandler onFinish, EngineEventHandler onProgress,
                                  LoadPriority priority, int uniqueTaskId) {
  // Must come before the names are moved into the request. ClearByMemoryWarning asks the same
  // manager which assets to keep.
  if (priority == LoadPriority::High) ModuleAssetRefManager::Instance().AddMultiAssetRef(assetNames, "");
  AddPoolTemplate(std::make_shared<LoadTemplateData>(std::move(assetNames), std::move(onFinish), std::move(onProgress),
                                                     priority, uniqueTaskId));
}

void LoadManager::AddPoolTemplate(std::shared_ptr<LoadTemplateData> data) {
  if (!data) throw std::invalid_argument("there is no request");
  host::TextSet seen;
  // This shortens the request's own list. For A, B, A with B already pooled, a single A is left.
  std::erase_if(data->assetNames, [&](const std::string& name) { return IsPooled(name) || !seen.insert(name).second; });

  // The handlers are copied before a call, because a script may replace them from inside it.
  EngineEventHandler finish = host::Guarded(this, [this, data](host::Object*) {
    // The handler is read when the load ends, so one that was set on the request in the meantime
    // is the one that runs.
    if (const EngineEventHandler onFinish = data->onFinish) onFinish(this);
  });
  // With nothing left to load, the finish runs inside this call, before the caller gets control
  // back.
  if (data->assetNames.empty()) return finish(nullptr);
  Resources().LoadAssets(data, std::move(finish), host::Guarded(this, &LoadManager::OnAssetDelivered));
}

bool LoadManager::IsPooled(std::string_view assetName) const {
  return AssetPool::Instance().Exists(assetName) || GameObjectPool::Instance().Exists(assetName);
}

// Runs for each asset that a load task delivers, and relies on the sender being a LoadAssetTask.
void LoadManager::OnAssetDelivered(host::Object* sender) {
  const auto& task = static_cast<const LoadAssetTask&>(*sender);
  const std::string& name = task.CurLoadAssetName();
  // Another request may have pooled the same name while this one was loading. The asset is then
  // not added again, but the count of this delivery is still given back below.
  if (!IsPooled(name)) {
    // The type of the asset picks the pool: scene objects go to GameObjectPool and everything else
    // to AssetPool.
    const auto original = std::dynamic_pointer_cast<host::SceneObject>(task.CurLoadAsset());
    original ? GameObjectPool::Instance().Add(name, original) : AssetPool::Instance().Add(name, task.CurLoadAsset());
  }
  // The pools hold counts of their own.
  Assets().ReleaseProxyByName(name);
  // Comes last, so a progress handler already finds the asset in its pool.
  if (const EngineEventHandler onProgress = task.LoadData()->onProgress) onProgress(sender);
}

bool LoadManager::IsPersistent(std::string_view assetName) const { return Assets().Persist(assetName); }

// Marks add up: an asset that is set twice must be unset twice, and so must its dependences.
void LoadManager::SetPersistentAsset(std::string_view assetName) {
  ForAssetAndDependences(assetName, [](const std::string& name) { Assets().SetPersist(name); });
}

// With one mark as its only count, the asset goes from 1 to 2 by the hold of the walk, to 1 when
// the mark goes, and to 0 when the walk ends, which closes it. Its dependences lose their marks
// first, but the asset's own counts on them last until then.
void LoadManager::UnsetPersistentAsset(std::string_view assetName) {
  ForAssetAndDependences(assetName, [](const std::string& name) { Assets().UnsetPersist(name); });
}

void LoadManager::SetPersistentAssets(const Names& assetNames) {
  for (const std::string& name : assetNames) SetPersistentAsset(name);
}

void LoadManager::UnsetPersistentAssets(const Names& assetNames) {
  for (const std::string& name : assetNames) UnsetPersistentAsset(name);
}

void LoadManager::SetPersistentBundles(const Names& bundleNames) { Resources().SetBundlesPersist(bundleNames, false); }

void LoadManager::UnsetPersistentBundles(const Names& bundleNames) {
  Resources().UnsetBundlesPersist(bundleNames, false);
}

void LoadManager::SetPersistentBundlesByAssets(const Names& assetNames) {
  Names bundles;
  for (const std::string& name : assetNames) {
    const AssetFileInfo* const file = BundleFileOf(*Resources().ResIndices(), name);
    // An asset without a bundle file is passed over silently.
    if (!file) continue;
    // Nothing here removes duplicates, so two assets from one bundle put its name into the list
    // twice.
    for (const std::string_view dependence : file->Dependences()) bundles.emplace_back(dependence);
    bundles.emplace_back(file->FileName());
  }
  SetPersistentBundles(bundles);
}

void LoadManager::LoadPersistentBundles(const Names& bundleNames, host::ScriptFunction finish,
                                        host::ScriptFunction progress) {
  const ScriptHandlers handlers(std::move(finish), std::move(progress));
  // The marks are set when the whole task finishes and before the script hears of it, so its
  // finish function can rely on them.
  const auto persist = [finished = handlers.Finish()](host::Object* sender) {
    for (const auto& [name, bundle] : static_cast<LoadBundleTask*>(sender)->LoadedBundleList()) bundle->SetPersist();
    finished(sender);
  };
  Resources().LoadBundles(bundleNames, persist,
                          handlers.Progress<LoadBundleTask>([](LoadBundleTask* task) { return task; }), false);
}

void LoadManager::ReleaseAssetProxyByName(std::string_view assetName) {
  // No standing count is given back here. The temporary hold makes the asset collect its bundles
  // if it has not yet done so, and each bundle of scenes with no other holder is then unloaded.
  if (const Held<AssetProxy> asset = Assets().Hold(assetName)) asset->TryToUnloadSceneBundle();
}

// Cancelling comes first, so that the cancelled tasks do not refill the pools after they have been
// emptied.
void LoadManager::ClearAll() {
  Resources().CancelTasks(LoadPriority::Permanent);
  GameObjectPool::Instance().ClearAll();
  AssetPool::Instance().ClearAll();
  ModuleAssetRefManager::Instance().Release();
  StartUnloadingAssets();
}

void LoadManager::ClearByMemoryWarning() {
  Resources().CancelTasks(LoadPriority::High);
  // If a module needs A, and A depends on B and C, all three are kept. A name that several modules
  // need enters the set once.
  host::TextSet keep;
  for (const std::string& needed : ModuleAssetRefManager::Instance().GetAllModuleRefAsset()) {
    ForAssetAndDependences(needed, [&](const std::string& name) { keep.insert(name); });
  }
  GameObjectPool::Instance().ClearByMemoryWarning(keep);
  AssetPool::Instance().ClearByMemoryWarning(keep);
  StartUnloadingAssets();
}

void LoadManager::ClearFonts(bool destroy) {
  AssetPool::Instance().ClearFonts();
  // Without the flag the fonts only leave the pool, and no unloading of unused assets is started.
  if (destroy) StartUnloadingAssets();
}

void LoadManager::LoadScenesAsyncAdditive(Names sceneNames, EngineEventHandler onFinish,
                                          EngineEventHandler onProgress) {
  const auto task = std::make_shared<LoadScenesTask>();
  task->Init(std::move(sceneNames), std::move(onFinish), std::move(onProgress));
  task->Run();
}

void LoadManager::LoadScenesAsyncAdditiveLua(Names sceneNames, host::ScriptFunction finish,
                                             host::ScriptFunction progress) {
  host::SharedLog::Info("LoadScenesAsyncAdditiveLua");
  const ScriptHandlers handlers(std::move(finish), std::move(progress));
  LoadScenesAsyncAdditive(std::move(sceneNames), handlers.Finish(),
                          handlers.Progress<LoadScenesTask>(&LoadScenesTask::Process));
}

void LoadManager::UnLoadScenesAsyncAdditiveLua(Names sceneNames, host::ScriptFunction finish,
                                               host::ScriptFunction progress) {
  host::SharedLog::Info("UnLoadScenesAsyncAdditiveLua");
  const auto task = std::make_shared<UnLoadScenesTask>();
  // The script functions go to the task as they are, not through ScriptHandlers as in the loading
  // counterpart.
  task->Init(std::move(sceneNames), std::move(finish), std::move(progress));
  task->Run();
}

// Starts a chain of three steps: load the bank, load the variants that it lists, then run the
// warm-up task. Each step starts from the finish handler of the one before.
void LoadManager::LoadAndWarmupSVC() {
  if (EngineSystem::Current().DevelopMode()) return;
  // The flag is set before the load begins, so a second call made during the load only logs a
  // warning. A bank that fails to load leaves it set as well.
  if (std::exchange(_isAlreadyLoadAndWarmupSVC, true)) {
    return host::SharedLog::Warning("[LoadManager]Already Load And Warmup SVC");
  }
  // The start time is taken here and passed along, so the duration logged later includes loading
  // the bank.
  const auto loaded = [this, start = host::Time::Now()](host::Object*) { OnSVCBankLoaded(start); };
  AddPoolTemplate({SVCBankName()}, host::Guarded(this, loaded), {}, LoadPriority::Permanent, 0);
}

void LoadManager::OnSVCBankLoaded(double startTime) {
  const std::shared_ptr<ShaderVariantBank> bank = GetShaderVariantBank(SVCBankName());
  // Without a bank the chain ends here, with no warm-up.
  if (!bank) return;
  host::SharedLog::Info("[LoadManager]start Load all svc ,time is : {:.3f}", startTime);
  const auto loaded = [this, startTime](host::Object*) {
    // With a start at 10.0 and an end at 12.5 this logs 2.500.
    host::SharedLog::Info("[LoadManager]pre Load Res load svc finished , use time is : {:.3f}",
                          host::Time::Now() - startTime);
    WarmUpSVC(SVCBankName(), {});
  };
  // Variants that are already pooled are skipped, and if all of them are, the warm-up starts
  // inside this call.
  AddPoolTemplate(bank->GetShaderVariantNameList(), host::Guarded(this, loaded), {}, LoadPriority::Permanent, 0);
}

void LoadManager::WarmUpSVC(std::string bankName, EngineEventHandler handler) {
  host::SharedLog::Info("[LoadManager]Start WarmUpSVC Task");
  const auto task = std::make_shared<WarmUpSVCTask>();
  task->Init(std::move(bankName), std::move(handler), {});
  task->Run();
}

void LoadManager::CheckPersistentDataPathFiles(host::ScriptFunction finish, bool needReStart) {
  host::SharedLog::Info("[LoadManager] CheckPersistentDataPathFiles");
  StartFileOperation(FileOperationHooks::Current().check_files, std::move(finish), needReStart);
}

void LoadManager::DeleteAllPersistentDataPathFiles(host::ScriptFunction finish) {
  host::SharedLog::Info("[LoadManager] DeleteAllPersistentDataPathFiles");
  // The restart argument is fixed to true here, while CheckPersistentDataPathFiles leaves it to
  // the caller.
  StartFileOperation(FileOperationHooks::Current().delete_all_files, std::move(finish), true);
}

}  // namespace ZephonEngine
