/*
 * Takes the client from boot to running scripts along two chains that run side by side. The local
 * chain reads the version and the file index, pools the first assets and makes the panels; the
 * server chain fetches the server list. Each raises a flag, and `CheckClientIsPrepared` starts the
 * download when both are up, whichever came last. `StartLoadFile` then hands over to the load-file
 * proxy, whose font handler starts the scripts. A cache wipe may come before both chains, and a
 * reconnect repeats only the server chain.
 */
#include "startup/startup_sequence.h"

#include "engine/config/engine_config.h"
#include "engine/folder_jobs/files_operation_tasks.h"
#include "engine/index_tasks/load_asset_version_task.h"
#include "engine/root/coroutine_task_manager.h"
#include "engine/root/engine_system.h"
#include "host/assets/asset_library.h"
#include "host/base/game_time.h"
#include "host/device/device.h"
#include "host/device/screen.h"
#include "host/io/preferences.h"
#include "localization/service/game_loading_msg.h"
#include "localization/service/localization_system.h"
#include "platform/analytics/nuvo_sdk.h"
#include "platform/social/social_manager.h"
#include "resources/facade/load_manager.h"
#include "resources/manager/base_resource_manager.h"
#include "resources/tasks/load_task.h"
#include "ui/restart/restart_bg.h"
#include "update/extra_packages/separater_downloader.h"
#include "update/file_manager/file_manager.h"
#include "update/flows/download_process_panel.h"
#include "update/flows/version_check_panel.h"
#include "update/hot_fix/meta_expandition_system.h"
#include "update/packages/assets_updater.h"
#include "update/window/game_update_view.h"

namespace {

using com::quorra::gameupdate::GameUpdateView;
using host::Guarded;
using host::SharedLog;
using ZephonEngine::EngineConfig;
using ZephonEngine::EngineSystem;
using ZephonEngine::LoadManager;
using Self = StartupSequence;

constexpr const char* kCacheVersionKey = "ClearCacheVersion";
constexpr const char* kLoadPanelPath = "UI/Prefabs/PreLoading/DownLoadProcessPanel.prefab";
constexpr const char* kVersionCheckPanelPath = "UI/Prefabs/PreLoading/VersionCheckPanel.prefab";
constexpr host::Seconds kReconnectDelay{1};

ZephonEngine::FileManager& Files() { return EngineSystem::Current().FileManager(); }

void StartRoutine(host::Routine routine) {
  EngineSystem::Current().CoroutineTaskManager().CoroutineTask(std::move(routine));
}

float Now() { return static_cast<float>(host::Time::Now()); }

// Gives null when the pool yields no object or the object lacks the component. Without a
// "TemplateLayer" the object is asked for with no parent.
template <class Panel>
Panel* MakePanel(const char* path) {
  const host::SceneObject* layer = host::SceneObject::Find("TemplateLayer");
  const host::SceneObject* object =
      LoadManager::Instance().GetGameObject(path, layer ? &layer->GetTransform() : nullptr);
  return object ? object->GetComponent<Panel>() : nullptr;
}

// Any status without a text of its own gets the general one. That includes `Success`, with which
// the label is first filled before anything has failed.
const char* FailureTextKey(host::WebExceptionStatus status) {
  using enum host::WebExceptionStatus;
  if (status == ConnectFailure || status == SendFailure || status == ConnectionClosed) {
    return "intro_download_connect_failure_body";
  }
  return status == Timeout ? "intro_download_time_out_body" : "intro_download_failed_message_body";
}

void SetFailureTexts(DownLoadProcessPanel& panel, host::WebExceptionStatus status) {
  panel.downloadFailedText->SetTextValue(LoadingText(FailureTextKey(status)));
  panel.downloadFailedBtnText->SetTextValue(LoadingText("intro_download_failed_button"));
}

}  // namespace

// The cache gate: content that another version of the app downloaded is not to be trusted.
void StartupSequence::Start() {
  const std::string cacheVersion = host::Preferences::GetString(kCacheVersionKey);
  SharedLog::Info("The last cache version was {}", cacheVersion);
  // With a matching version both chains start at once. Otherwise they wait for `OnCacheCleared`,
  // so that they do not read files that are being deleted.
  if (cacheVersion == EngineConfig::GameVersion) return StartChains();
  Files().StartDeleteAllPersistentDataPathFiles(Guarded(this, &Self::OnCacheCleared), false);
}

// The sender has to be the wipe task, as the cast is not checked. The start goes on whether or not
// the wipe succeeded; only the stored version depends on it.
void StartupSequence::OnCacheCleared(host::Object* sender) {
  // After a failed wipe the next start tries again.
  if (static_cast<ZephonEngine::FilesOperationContextTask&>(*sender).Success()) {
    host::Preferences::SetString(kCacheVersionKey, EngineConfig::GameVersion);
  }
  SharedLog::Info("Clear cache is over and cache version is {}", host::Preferences::GetString(kCacheVersionKey));
  StartChains();
}

// The log hook goes in here, after any wipe, so lines written before this point do not reach
// `GameMain::OnLogLine`.
void StartupSequence::StartChains() {
  Files().ReadLocalAssetVersion(Guarded(this, &Self::OnAssetVersionRead));
  _setup.installLogHook();
  StartServerChain();
}

void StartupSequence::OnAssetVersionRead(host::Object* sender) {
  const auto& task = static_cast<const ZephonEngine::LoadAssetVersionTask&>(*sender);
  SharedLog::Info("[GameMain]read Asser Version Handler over");
  NuvoSDK::SetEvent(NuvoEventName::LoginStepFrontEnd);

  EngineSystem& engine = EngineSystem::Current();
  engine.SetAppAssetVersion(task.AppVersion());
  // The server chain, if it got here first, has set the version that the update is to record.
  if (!_versionProxy.GetAssetVersion()) engine.SetDynamicAssetVersion(task.Version());
  SharedLog::Info("[GameMain] hotfix config version is {}", MetaExpanditionSystem::Instance().GetMetaConfigVersion());
  Files().LoadFileIndices(Guarded(this, &Self::LoadPreLoadingRes));
}

void StartupSequence::LoadPreLoadingRes(host::Object*) {
  SharedLog::Info("[GameMain]start pre Load Res ,time is : {}", Now());
  // The cover is put up by the in-game restart before it tears the client down, and this is where
  // it comes off again.
  if (RestartBG* cover = RestartBG::Instance()) cover->SetRestartBGActive(false);

  ZephonEngine::BaseResourceManager& resources = EngineSystem::Current().ResourceManager();
  // The shader bundle's stored name has to be noted before an update can change it, because
  // `ReloadShaders` compares it with the name found afterwards.
  _loadFileProxy.SetShaderBundlePath(resources.GetRealAssetFileName(_loadFileProxy.ShaderBundleName()));
  resources.SetBundlesPersist(std::vector{_loadFileProxy.ShaderBundleName()}, false);

  // The plane and the first piece head the list, and they are all that `CanShow` waits for, so the
  // scenery need not wait for the fonts and panels.
  std::vector<std::string> names = LauncherBackdrop::AssetNames();
  names.insert(names.end(), {LocalizationSystem::Instance().FontAssetname(), kLoadPanelPath, kVersionCheckPanelPath});
  const auto finished = [this](host::Object*) {
    SharedLog::Info("[GameMain]pre Load Res over,time is : {}", Now());
    StartRoutine(CompleteBackdrop());
  };
  LoadManager::Instance().AddPoolTemplate(names, Guarded(this, finished), Guarded(this, &Self::OnPreLoadProgress),
                                          ZephonEngine::LoadPriority::High, 0);
}

// Runs on each progress report, but gets past the check only once, since `Show` makes `CanShow`
// false. The boot image is hidden in the same call, so it stays up until the scenery takes its
// place.
void StartupSequence::OnPreLoadProgress(host::Object* sender) {
  SharedLog::Info("[GameMain]pre Load Res OnProgress, CurLoadAssetName is : {}",
                  static_cast<const ZephonEngine::LoadAssetTask&>(*sender).CurLoadAssetName());
  if (!_backdrop.CanShow()) return;
  SharedLog::Info("[GameMain]pre Load main Menu VFX over,time is : {}", Now());
  _backdrop.Show();
  if (_setup.bootImage) _setup.bootImage->Owner().SetActive(false);
}

// Waits for the whole backdrop, then makes one panel a frame to spread the work. The last call
// comes after both panels, because it wires up their buttons.
host::Routine StartupSequence::CompleteBackdrop() {
  co_yield _backdrop.Complete();
  loadPanel = MakePanel<DownLoadProcessPanel>(kLoadPanelPath);
  co_yield host::NextFrame{};
  versionCheckPanel = MakePanel<::VersionCheckPanel>(kVersionCheckPanelPath);
  co_yield host::NextFrame{};
  OnLoadPreLoadingFontHandler();
}

void StartupSequence::OnLoadPreLoadingFontHandler() {
  SharedLog::Info("[GameMain]preLoading font finished , time is : {}", Now());
  // No download has failed yet; this only fills the label and the button with the general text, so
  // that neither is blank.
  SetFailureTexts(*loadPanel, host::WebExceptionStatus::Success);
  loadPanel->downloadFailedButton->Clicked.Add(Guarded(this, &Self::RetryDownload));
  versionCheckPanel->reConnectServerListBtn->Clicked.Add(Guarded(this, &Self::ReconnectServerList));
  versionCheckPanel->forcedUpdateBtn->Clicked.Add(Guarded(this, &Self::OpenAppStore));
  versionCheckPanel->softForceUpdateCancelBtn->Clicked.Add(Guarded(this, &Self::OnCancelForceUpdate));
  versionCheckPanel->ipNotFitipNotFitBtn->Clicked.Add(Guarded(this, &Self::ReconnectServerList));
  versionCheckPanel->Owner().SetActive(false);
  loadPanel->ShowOrHideSlider(false, LoadingText("isLoading"));

  GameUpdateInit();
  // The mode is off here if there is no updater to run or if it failed to start. In the second
  // case `GameAwake` has already run, and running it again sets the same two values.
  if (!AssetsUpdater::Settings::Current().UseUpdateMode) GameAwake();
  SharedLog::Info("[GameMain]Init Zephon Engine Is Prepared");
  // Raised before the check, which reads it. If the server list came first, the download starts
  // from this call.
  _initZephonEngineIsOver = true;
  CheckClientIsPrepared();
}

// Also reached from the network window through `GameMain`. With update mode off the updater is not
// touched, and as `GameAwake` turns the mode off, a later call starts the updater only if the mode
// has been set again.
void StartupSequence::GameUpdateInit() {
  const auto startUpdater = [this] {
    GameUpdateView::Init();
    AssetsUpdater::Init(Guarded(this, &Self::updateStateChangeHandler));
  };
  // An updater that cannot start must not leave its window over the game.
  if (AssetsUpdater::Settings::Current().UseUpdateMode && !host::LogExceptions(startUpdater)) {
    GameAwake();
    GameUpdateView::Destroy();
  }
  SeparaterDownloader& extraPackages = SeparaterDownloader::Instance();
  if (!extraPackages.UseSepPakage) extraPackages.DeleteOldSpgFile();
}

void StartupSequence::updateStateChangeHandler(int state) {
  host::Log::Info("[GameMain]updateStateChange:{}", state);
  // These two states end update mode and close the window. They do not start the download, which
  // depends on the two flags alone.
  if (state == AssetsUpdater::NoUpdate || state == AssetsUpdater::UpdateSuccess) {
    GameAwake();
    GameUpdateView::Destroy();
  }
  SharedLog::Info("[GameMain]GameInit State:{}", state);
  GameUpdateView::ChangeState(state);
}

void StartupSequence::GameAwake() {
  AssetsUpdater::Settings::Current().UseUpdateMode = false;
  host::Screen::SetNeverSleeps(true);
}

void StartupSequence::StartServerChain() {
  _versionProxy.CheckServerListInfo(Guarded(this, &Self::OnCheckServerListInfoSuccess),
                                    Guarded(this, &Self::OnCheckServerListInfoFailure));
}

void StartupSequence::OnCheckServerListInfoSuccess(ClientDownloadStatus downloadStatus) {
  // The server info and the download status are both stored before the check below, because that
  // may start the download at once and `StartDownload` reads them.
  _serverInfo = _versionProxy.GetServerInfo();
  _checkServerListIsOver = true;
  SharedLog::Info("[GameMain]Server List Info Is Prepared");
  _downloadStatus = downloadStatus;
  CheckClientIsPrepared();
}

// The server flag stays down, so the download is held back until a later attempt succeeds. If the
// panels are not made yet, the status is only kept, and `CheckClientIsPrepared` shows it once they
// are.
void StartupSequence::OnCheckServerListInfoFailure(ServerStatus netStatus) {
  SharedLog::Info("[GameMain]Get Server Address Failed, Failed netStatus is : {}", ToString(netStatus));
  _serverInfo = _versionProxy.GetServerInfo();
  _netStatus = netStatus;
  if (_initZephonEngineIsOver) RefreshVersionCheckPanel();
}

// Needs the version panel, so callers wait until the local chain is over. Only maintenance has
// more to fill in than the panel's own state.
void StartupSequence::RefreshVersionCheckPanel() {
  ::VersionCheckPanel& panel = *versionCheckPanel;
  panel.RefreshState(_netStatus);
  if (_netStatus != ServerStatus::MaintenanceStatus) return;

  // A missing time becomes an empty text. Without an end time, the message that names only the
  // start is used.
  const std::string start = _serverInfo->HangupStartTimePoint.value_or("");
  const std::string end = _serverInfo->HangupFinishedTimePoint.value_or("");
  panel.messageText->SetTextValue(end.empty() ? LoadingText("intro_predownload_message_body", {start})
                                              : LoadingText("intro_maintenance_message_body", {start, end}));
  panel.maintenanceText->SetTextValue(LoadingText("maintenance"));
  // Each refresh adds the handler again, so the old ones are cleared first; otherwise one tap
  // would call it several times.
  panel.maintenanceBtn->Clicked.Clear();
  panel.maintenanceBtn->Clicked.Add(Guarded(this, &Self::ReconnectServerList));
}

// A second tap during the wait would start a second server chain, and with it a second download and set of scripts.
void StartupSequence::ReconnectServerList() {
  // `exchange` returns the old value: the first tap gets false and starts the routine, and further
  // taps get true until `Reconnect` lowers the flag.
  if (!std::exchange(_isReconnecting, true)) StartRoutine(Reconnect());
}

host::Routine StartupSequence::Reconnect() {
  versionCheckPanel->rotaAnim->SetActive(true);
  co_yield kReconnectDelay;
  versionCheckPanel->rotaAnim->SetActive(false);
  versionCheckPanel->RefreshState(ServerStatus::InitStatus);
  GameAwake();
  // The results of the last attempt are cleared before the new chain starts, so an answer that
  // comes at once is not overwritten. The flag for the local chain stays up, since the panels are
  // still there.
  _downloadStatus = ClientDownloadStatus::None;
  _netStatus = ServerStatus::None;
  _checkServerListIsOver = _isReconnecting = false;
  StartServerChain();
}

void StartupSequence::OpenAppStore() {
  versionCheckPanel->Owner().SetActive(true);
  versionCheckPanel->rotaAnim->SetActive(true);
  // The store is opened from the finish handler, after the downloaded files have been dealt with.
  // The handler does not look at the result, so a failed wipe does not keep the player from the
  // store.
  const auto wiped = [](host::Object*) {
    const BuildSettings& build = BuildSettings::Current();
    build.channel == BuildSettings::kHmsChannel ? AppRateManager::RequestHmsStoreReviewLeve("com.huawei.appmarket")
                                                : host::Device::OpenUrl(build.store_page);
  };
  Files().StartDeleteAllPersistentDataPathFiles(wiped, false);
}

void StartupSequence::OnCancelForceUpdate() {
  versionCheckPanel->Owner().SetActive(false);
  _versionProxy.StartDownloadConfig();
}

// Called at the end of each chain. If the server list comes first, the call finds the panels
// missing and only logs; the call from the local chain then starts the download. If the server
// chain has failed by then, the local chain's call shows that failure instead.
void StartupSequence::CheckClientIsPrepared() {
  if (!_checkServerListIsOver) {
    SharedLog::Warning("[GameMain]check ServerList Is not Over");
    if (_netStatus != ServerStatus::None) RefreshVersionCheckPanel();
  } else if (!_initZephonEngineIsOver) {
    SharedLog::Warning("[GameMain]init ZephonEngine Is not Over");
  } else {
    StartDownload();
  }
}

// Takes what it needs from members, so `RetryDownload` can repeat the same request. Either answer
// of the server chain sets `_serverInfo`, which is needed here.
void StartupSequence::StartDownload() {
  _downloadProxy.StartDowdload(*_serverInfo, _downloadStatus, _versionProxy.GetAssetVersion().get(),
                               Guarded(this, &Self::StartLoadFile), Guarded(this, &Self::OnDownloadFail));
}

void StartupSequence::RetryDownload() {
  // The retry button is switched off before the download starts, and `OnDownloadFail` switches it
  // on again.
  loadPanel->SetRetryBtnStatus(false);
  StartDownload();
}

void StartupSequence::OnDownloadFail(host::WebExceptionStatus status) {
  SharedLog::Info("[GameMain]Download failed");
  SetFailureTexts(*loadPanel, status);
  loadPanel->SetRetryBtnStatus(true);
}

void StartupSequence::StartLoadFile() {
  if (_setup.soundGo) _setup.soundGo->SetActive(true);
  if (loadPanel) loadPanel->OnResVersionChanged();
  _loadFileProxy.StartLoadFile(_downloadStatus, Guarded(this, &Self::LoadFontFinishedHandler));
}

// Only forgets the panels. `LoadFileProxy` has released their objects to the pool by then, and
// needed these references to do so.
void StartupSequence::DestroyVerisonPanel() {
  loadPanel = nullptr;
  versionCheckPanel = nullptr;
}

void StartupSequence::LoadFontFinishedHandler(host::Object*) {
  SharedLog::Info("[GameMain]Loading font finished");
  LocalizationSystem::Instance().InitSpriteAsset("");
  // The stored files are checked only if this start called for new ones. Nothing waits for the
  // result, as no handler is passed.
  if (NeedsAssetFiles(_downloadStatus)) Files().StartCheckPersistentDataPathFiles(nullptr, false);
  host::AssetLibrary::UnloadUnused();
  // The last step of the start-up: from here the scripts take over.
  _setup.startScripts();
}
