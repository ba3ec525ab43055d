/*
 * Carries out one content update: it drops the old index files, fetches the new ones, has the file
 * manager list what is missing, waits for the player's click, downloads, and last writes the
 * version file. The steps are chained through callbacks, and an update of both halves fetches its
 * two indices one after the other before it lists anything. Handlers given to tasks carry the
 * number of the attempt that made them, so raising `_attempt` silences them. Both outcomes end the
 * attempt before they call back to the caller.
 */
#include "update/flows/download_proxy.h"

#include <filesystem>

#include "engine/config/engine_config.h"
#include "engine/files/file_util.h"
#include "engine/root/engine_system.h"
#include "host/base/files.h"
#include "host/device/device.h"
#include "localization/service/game_loading_msg.h"
#include "platform/analytics/nuvo_sdk.h"
#include "update/content/update_lua_files_task.h"
#include "update/download/http_download_single_task.h"
#include "update/download/url_path.h"
#include "update/file_manager/file_manager.h"
#include "update/flows/download_process_panel.h"
#include "update/flows/version_check_panel.h"

using host::SharedLog;
using ZephonEngine::EngineConfig;
using ZephonEngine::EngineSystem;
using ZephonEngine::FileManager;
using ZephonEngine::FileUtil;

// The flow below is written once and reads from here whatever differs between scripts and asset
// files. The two constants live as long as the program, so handlers may keep a reference to their
// half.
struct DownloadProxy::Half {
  const char* index_path;
  decltype(&FileManager::UpdateFilesFromLuaIndices) update;
  /// The key of the progress bar's title.
  const char* title;

  // Pieces of the log lines.
  const char* fetch_step;
  // Used when only this half is updated; `upgrade` stands in when both are.
  const char* upgrade_alone;
  const char* upgrade;
  const char* upgrade_failed_for;
  const char* updated;
};

const DownloadProxy::Half DownloadProxy::kScripts{
    .index_path = EngineConfig::LuaIndices_Path,
    .update = &FileManager::UpdateFilesFromLuaIndices,
    .title = "updateConfig",
    .fetch_step = "[DownloadProxy]OnlyDownloadLuaIndexFiles",
    .upgrade_alone = "[DownloadProxy]________Upgrade config",
    .upgrade = "[DownloadProxy]________Upgrade config",
    .upgrade_failed_for = " , Exception is : ",
    .updated = "[DownloadProxy]________Update config",
};

const DownloadProxy::Half DownloadProxy::kAssetFiles{
    .index_path = EngineConfig::FileIndices_Path,
    .update = &FileManager::UpdateFilesFromFileIndices,
    .title = "updateAssetsFiles",
    .fetch_step = "[DownloadProxy]OnlyDownloadFileIndexFiles",
    .upgrade_alone = "________Upgrade FileIndex",
    .upgrade = "[DownloadProxy]________Upgrade FileIndex",
    .upgrade_failed_for = ", Exception is : ",
    .updated = "[DownloadProxy]________Update Files",
};

namespace {

constexpr float kKilobyte = 1024;
// Reported for failures that no web request caused, such as a bad size or an unwritten version
// file. A caller learns of the failure from `_onFailure` being called, not from this value.
constexpr auto kGeneralFailure = host::WebExceptionStatus::Success;

FileManager& Files() { return EngineSystem::Current().FileManager(); }

void DeleteIndex(const char* plainPath, const std::string& version) {
  std::error_code ignored;
  std::filesystem::remove(Files().WritablePath(FileUtil::VersionedName(plainPath, version)), ignored);
}

/// A damaged index that counted as fetched would fail every retry, and every later start.
bool IsIntact(const std::string& relative, const std::string& md5) {
  // Without an expected hash, existence alone counts as intact.
  const std::string path = Files().WritablePath(relative);
  return host::FileExists(path) && (md5.empty() || FileUtil::GetMD5(path) == md5);
}

// An absent size counts as 0; only text that is present but not a number gives nullopt.
std::optional<int> ParseSize(const std::string& text) { return text.empty() ? 0 : host::ParseInt(text); }

float Kilobytes(std::int64_t bytes) { return static_cast<float>(bytes) / kKilobyte; }

}  // namespace

// The hash is part of the name, so a new index never overwrites the one of another version.
std::string DownloadProxy::Index::Path() const { return FileUtil::VersionedName(half->index_path, md5); }

template <class Task>
ZephonEngine::EngineEventHandler DownloadProxy::InThisAttempt(std::function<void(Task&)> handler) {
  // The number is copied when the handler is made. If `_attempt` has moved from 3 to 4 by the time
  // the task reports, the handler is skipped and the task is cancelled instead. The cast below is
  // unchecked, so `Task` must match the real sender.
  return host::Guarded(this, [this, attempt = _attempt, handler = std::move(handler)](host::Object* sender) {
    Task& task = static_cast<Task&>(*sender);
    attempt == _attempt ? handler(task) : task.RequiredCancel();
  });
}

void DownloadProxy::StartDowdload(const ServerListUtil::ServerInfo& gameServerInfo,
                                  ClientDownloadStatus clientDownloadStatus, const ZephonEngine::AssetVersion* assetVer,
                                  Step onSuccess, std::function<void(host::WebExceptionStatus)> onFailure) {
  // Must come before the callbacks are replaced, or a task left from the earlier attempt could
  // report to the new caller.
  EndAttempt();
  _loadPanel = _container.LoadPanel();
  _versionCheckPanel = _container.VersionCheckPanel();
  _onSuccess = std::move(onSuccess);
  _onFailure = std::move(onFailure);
  SharedLog::Info("ClientDownloadStatus is : {}", ToString(clientDownloadStatus));

  // Both sizes are checked before the status is looked at, so a malformed one fails the attempt
  // even if that half needs no download.
  const std::optional<int> scriptsSize = ParseSize(gameServerInfo.LuaIndexSize);
  const std::optional<int> filesSize = ParseSize(gameServerInfo.AssetIndexSize);
  if (!scriptsSize || !filesSize) {
    host::Log::Error("[DownloadProxy]An index size is no number: '{}', '{}'", gameServerInfo.LuaIndexSize,
                     gameServerInfo.AssetIndexSize);
    return Fail(kGeneralFailure);
  }
  // Leaves before `assetVer` is dereferenced, which is why it may be null for this status alone.
  if (clientDownloadStatus == ClientDownloadStatus::None) return _onSuccess();

  _url = gameServerInfo.CDNServerIp.value_or("") + EngineSystem::Current().RelativePath();
  const Index scripts{&kScripts, gameServerInfo.LuaIndexMd5, *scriptsSize};
  const Index files{&kAssetFiles, gameServerInfo.AssetIndexMd5, *filesSize};
  const bool needsFiles = NeedsAssetFiles(clientDownloadStatus);
  // `None` has returned above, so every status but `NeedDownloadFile` includes the scripts.
  const bool needsScripts = clientDownloadStatus != ClientDownloadStatus::NeedDownloadFile;
  // Removes the index under the local version's name. The new one is stored under the server's
  // hash, so the old file would otherwise stay behind.
  if (needsFiles) DeleteIndex(kAssetFiles.index_path, assetVer->FileVersion());
  if (needsScripts) DeleteIndex(kScripts.index_path, assetVer->LuaVersion());

  if (needsFiles && needsScripts) {
    // The steps run after this method has returned, so they capture both `Index` values by copy.
    DownloadIndex(scripts, false,
                  [=, this] { DownloadIndex(files, false, [=, this] { StartUpdateAll(scripts, files); }); });
  } else {
    const Index& index = needsFiles ? files : scripts;
    DownloadIndex(index, true, [=, this] { StartUpdateOne(index); });
  }
}

void DownloadProxy::DownloadIndex(const Index& index, bool alone, Step onFinishHandle) {
  using Download = ZephonEngine::HttpDownloadSingleTask;
  const Half& half = *index.half;
  const char* const upgrade = alone ? half.upgrade_alone : half.upgrade;
  if (!alone) SharedLog::Info("{}", half.fetch_step);
  // On this path the next step runs at once, inside this call, and no task is created.
  if (IsIntact(index.Path(), index.md5)) {
    if (!alone) SharedLog::Info("{} Successfully", upgrade);
    return onFinishHandle();
  }

  const auto finished = [=, this, &half](Download& download) {
    if (download.Success()) {
      SharedLog::Info("{} Successfully", upgrade);
      return onFinishHandle();
    }
    SharedLog::Info("{} Failed{}", upgrade, alone ? "" : half.upgrade_failed_for + download.Error());
    Fail(download.TaskWebExceptionStatus());
  };
  // Index progress is not drawn: the bar stays hidden and only the title shows.
  const auto progressed = [this](Download&) { _loadPanel->ShowOrHideSlider(false, LoadingText("isLoading")); };
  // The same relative path names the file on the server and in the writable folder.
  Files().DownloadSingleFile(_url + "/" + ZephonEngine::UrlPath(index.Path()), index.Path(), index.md5, index.size,
                             InThisAttempt<Download>(finished), InThisAttempt<Download>(progressed));
}

void DownloadProxy::StartUpdateOne(const Index& index) {
  const Half& half = *index.half;
  const auto finished = [this, &half](UpdateTask& task) {
    if (&half == &kScripts) SharedLog::Info("[DownloadProxy]________luaUpdate Finish Handler");
    // `Succeeded` has already called `Fail`, so there is nothing left to report.
    if (!Succeeded(half, task)) return;
    _loadPanel->ShowLoadProcess(1, LoadingText(half.title));
    StartWriteAssetVersion();
  };
  // The listed task is stored before the prompt, so that `EndAttempt` can cancel it while the
  // player has not answered.
  StartUpdate(index, finished, [this, &half](UpdateTask& task) {
    (&half == &kScripts ? _updateLuaFilesTask : _updateFilesTask) = task;
    ShowUpdateTips(task, Kilobytes(task.TotalFileSize()), task.TotalFileCount());
  });
}

// Both list their files side by side. After the one prompt the scripts are fetched, and then the asset files.
void DownloadProxy::StartUpdateAll(const Index& scripts, const Index& files) {
  const auto listed = [this](UpdateTask& task) { TaskContinue(task); };
  const auto scriptsFinished = [this](UpdateTask& task) {
    if (!Succeeded(kScripts, task)) return;
    // The files task listed its files before the prompt and has waited since; this starts its
    // downloads.
    if (_updateFilesTask) return _updateFilesTask->Continue();
    SharedLog::Error("[DownloadProxy]_updateFilesTask is null");
    Fail(kGeneralFailure);
  };
  const auto filesFinished = [this](UpdateTask& task) {
    if (Succeeded(kAssetFiles, task)) StartWriteAssetVersion();
    // The caller's callback has run by now and may have let the panel go, hence the test.
    if (_loadPanel) _loadPanel->ShowLoadProcess(1, LoadingText(kAssetFiles.title));
  };
  StartUpdate(scripts, scriptsFinished, listed);
  StartUpdate(files, filesFinished, listed);
}

void DownloadProxy::StartUpdate(const Index& index, std::function<void(UpdateTask&)> onFinish,
                                std::function<void(UpdateTask&)> onListed) {
  const auto progressed = [this, title = index.half->title](UpdateTask& task) {
    // Counts the bytes that have arrived, so that the bar moves through a large file too: `Process` counts only the
    // files that are in.
    _loadPanel->ShowLoadProcess(task.ProcessExact(), LoadingText(title));
  };
  (Files().*index.half->update)(_url, index.Path(), InThisAttempt(std::move(onFinish)),
                                InThisAttempt<UpdateTask>(progressed), InThisAttempt(std::move(onListed)));
}

// Calls `Fail` itself on failure, so callers only stop. That also cancels the other half's waiting
// task.
bool DownloadProxy::Succeeded(const Half& half, const UpdateTask& task) {
  SharedLog::Info("{} {}", half.updated, task.Success() ? "Successfully" : "Failed");
  if (!task.Success()) Fail(task.TaskWebExceptionStatus());
  return task.Success();
}

void DownloadProxy::TaskContinue(UpdateTask& task) {
  (dynamic_cast<ZephonEngine::UpdateLuaFilesTask*>(&task) ? _updateLuaFilesTask : _updateFilesTask) = task;
  // The two listings may finish in either order; the first to arrive only fills its slot.
  if (!_updateLuaFilesTask || !_updateFilesTask) return;
  // One prompt covers both halves: 307200 and 716800 bytes are shown as 1000.00KB. Only the
  // scripts' task is handed over to be continued, and its finish handler continues the other.
  ShowUpdateTips(*_updateLuaFilesTask,
                 Kilobytes(_updateLuaFilesTask->TotalFileSize() + _updateFilesTask->TotalFileSize()),
                 _updateLuaFilesTask->TotalFileCount() + _updateFilesTask->TotalFileCount());
}

void DownloadProxy::ShowUpdateTips(UpdateTask& task, float size, int fileCount) {
  if (size == 0) {
    SharedLog::Info("[DownloadProxy]________Show Update Tips Approximately 0");
    // Empty files cost the player nothing, but the version must not be written without them.
    return fileCount > 0 ? task.Continue() : StartWriteAssetVersion();
  }

  // From here the attempt rests until the button is clicked or a new attempt begins.
  NuvoSDK::SetEvent(NuvoEventName::UpdatePopup);
  VersionCheckPanel& panel = *_versionCheckPanel;
  panel.RefreshState(ServerStatus::UpdateStatus);
  const bool metered = host::Device::Reachability() == host::Network::Carrier;
  panel.netMessageText->SetTextValue(LoadingText(
      metered ? "reachableViaCarrierDataNetworkMessage" : "reachableViaLocalAreaNetworkMessage", {SizeText(size)}));
  panel.updateText->SetTextValue(LoadingText("update"));
  // Drops the handler of an earlier prompt, which would otherwise continue its own task on the
  // same click.
  panel.updateBtn->Clicked.Clear();
  panel.updateBtn->Clicked.Add(host::Guarded(&task, [this, &task] {
    NuvoSDK::SetEvent(NuvoEventName::UpdateButton);
    _versionCheckPanel->RefreshState(ServerStatus::InitStatus);
    task.Continue();
  }));
}

std::string DownloadProxy::SizeText(float size) {
  // Halves round up, which formatting alone would not do.
  const auto rounded = [](float value) { return std::round(static_cast<double>(value) * 100) / 100; };
  // The unit is chosen before rounding, so 1023.999 gives "1024.00KB" while 1536 gives "1.50MB". A
  // size of 0.125 becomes 12.5 hundredths, then 13, and so "0.13KB". The floor of 0.01 keeps a
  // tiny download from reading as zero.
  return size < kKilobyte ? fmt::format("{:.2f}KB", std::max(rounded(size), 0.01))
                          : fmt::format("{:.2f}MB", rounded(size / kKilobyte));
}

void DownloadProxy::StartWriteAssetVersion() {
  SharedLog::Info("[DownloadProxy]Start Write Asset Version");
  _loadPanel->ShowOrHideSlider(false, LoadingText("isLoading"));
  // `VersionProxy::OnLocalVersion` filled this version with the server's hashes. Written any
  // earlier, it would claim content that has not arrived.
  const bool written = Files().WriteLocalAssetVersion(EngineSystem::Current().DynamicAssetVersion());
  SharedLog::Info("[DownloadProxy]________Write Asset Version File {}", written ? "Succeed" : "Failed");
  if (!written) return Fail(kGeneralFailure);
  // Ended first because `_onSuccess` may start a new attempt, which must not be cancelled here.
  EndAttempt();
  _onSuccess();
}

void DownloadProxy::EndAttempt() {
  // Raised before the cancelling, so a handler that fires during `RequiredCancel` already counts
  // as late. Each slot is likewise emptied before its task is cancelled.
  ++_attempt;
  for (host::Ref<UpdateTask>* waiting : {&_updateLuaFilesTask, &_updateFilesTask}) {
    if (const host::Ref<UpdateTask> task = std::exchange(*waiting, {})) task->RequiredCancel();
  }
}

void DownloadProxy::Fail(host::WebExceptionStatus status) {
  EndAttempt();
  _onFailure(status);
}
