/*
 * Builds the paths and URLs of the version file and the indices, then starts tasks that load,
 * merge, download or check content, reporting through the caller's callbacks. Packaged copies are
 * named by the app's asset version and downloaded ones by the dynamic asset version, so the asset
 * versions are needed before the indices can be loaded. Each index load installs its result
 * through a handler that runs ahead of the caller's callback. The file index comes before the
 * dependence index, whose file name depends on it. Relative paths from callers pass through
 * WritablePath before a task sees them.
 */
#include "update/file_manager/file_manager.h"

#include <filesystem>

#include "engine/config/engine_config.h"
#include "engine/files/file_util.h"
#include "engine/folder_jobs/check_files_integrity_task.h"
#include "engine/index_tasks/load_asset_version_task.h"
#include "engine/index_tasks/load_indices_tasks.h"
#include "engine/index_tasks/merge_indices_tasks.h"
#include "engine/root/engine_system.h"
#include "host/base/environment.h"
#include "host/base/files.h"
#include "resources/manager/base_resource_manager.h"
#include "resources/manager/dev_load_file_indices_task.h"
#include "resources/pools/asset_ref_manager.h"
#include "update/content/update_lua_files_task.h"
#include "update/download/http_download_single_task.h"
#include "update/file_manager/record_selection.h"

namespace ZephonEngine {
namespace {

constexpr std::string_view kLocalScriptFolder = "Lua";
// Starts with a slash because it is appended to the server URL as plain text, unlike the local
// folder, which goes through PathCombine.
constexpr const char* kServerScriptFolder = kIs64BitSystem ? "/Lua/64" : "/Lua/32";

template <class T>
void RunTask(const std::shared_ptr<T>& task, EngineEventHandler finishCallback) {
  // The handler is added before Run, so that a task finishing inside Run still reaches it.
  task->FinishedEvent.Add(std::move(finishCallback));
  task->Run();
}

void RunUpdate(const std::shared_ptr<BaseUpdateTask>& task, EngineEventHandler finishCallback,
               EngineEventHandler processCallback, EngineEventHandler continueCallBack) {
  task->ProcessEvent.Add(std::move(processCallback));
  task->ContinueEvent.Add(std::move(continueCallBack));
  RunTask(task, std::move(finishCallback));
}

void SkipLoad(const EngineEventHandler& finishCallback) {
  // The null sender tells the callback that no task ran, so a callback shared with the normal path
  // must not dereference it unchecked.
  if (finishCallback) finishCallback(nullptr);
}

}  // namespace

// The filters are copied into tasks and lookups, which may outlive this manager.
FileManager::FileManager()
    : FilterDownload_CB(std::bind_front(&FileManager::DefaultFilterDownload, host::Ref(this))),
      FilterAsset_CB(std::bind_front(&FileManager::DefaultFilterAsset, host::Ref(this))),
      FilterFile_CB(std::bind_front(&FileManager::DefaultFilterFile, host::Ref(this))) {}

std::string FileManager::FullAppVersionUrl() const {
  return FileUtil::PathCombine(Engine().StreamAssetsUrl(), EngineConfig::Version_Path);
}

std::string FileManager::FullAppFileIndicesUrl() const {
  return FileUtil::PathCombine(Engine().StreamAssetsUrl(), EngineConfig::FileIndices_Path);
}

std::string FileManager::FullAppLuaIndicesUrl() const {
  return FileUtil::PathCombine(Engine().RelativePath(), EngineConfig::LuaIndices_Path);
}

std::string FileManager::FullAppDependenceIndicesUrl() const {
  return FileUtil::PathCombine(Engine().StreamAssetsUrl(), EngineConfig::DependenceIndices_Path);
}

std::string FileManager::FullDynamicVersionPath() const { return WritablePath(EngineConfig::Version_Path); }

std::string FileManager::FullDynamicFileIndicesPath() const { return WritablePath(EngineConfig::FileIndices_Path); }

std::string FileManager::FullDynamicLuaIndicesPath() const { return WritablePath(EngineConfig::LuaIndices_Path); }

std::string FileManager::FullDynamicDependenceIndicesPath() const {
  return WritablePath(EngineConfig::DependenceIndices_Path);
}

std::string FileManager::WritablePath(const std::string& relative) const {
  // The test is made on the relative path, before it is joined to the root. The empty result is
  // passed on to the tasks as it is, so callers here need no branch of their own for a bad path.
  if (host::StaysInside(relative)) return FileUtil::PathCombine(Engine().PersisDataPath(), relative);
  host::Log::Error("[FileManager]The path '{}' leads outside the writable folder", relative);
  return "";
}

// Reads the app's asset version, so the update methods ask whether that version is empty before
// they call this.
std::string FileManager::PackagedFileIndex() const {
  return FileUtil::VersionedName(FullAppFileIndicesUrl(), Engine().AppAssetVersion()->FileVersion());
}

std::string FileManager::PackagedLuaIndex() const {
  return FileUtil::VersionedName(FullAppLuaIndicesUrl(), Engine().AppAssetVersion()->LuaVersion());
}

void FileManager::ReadLocalAssetVersion(EngineEventHandler finishCallback) {
  RunTask(std::make_shared<LoadAssetVersionTask>(FullAppVersionUrl(), FullDynamicVersionPath()),
          std::move(finishCallback));
}

bool FileManager::WriteLocalAssetVersion(const std::shared_ptr<AssetVersion>& newVer) {
  return LoadAssetVersionTask::WriteVersionFile(newVer, FullDynamicVersionPath());
}

void FileManager::LoadFileIndices(EngineEventHandler finishCallback) {
  const std::shared_ptr<BaseLoadFileIndicesTask> task = MakeFileIndicesTask();
  // The filters go into the task's lookup before the task runs, because that same lookup is
  // installed afterwards. Assigning a new filter to this manager later affects the next load, not
  // a lookup already made.
  task->ResIndices()->FilteAsset_CB = FilterAsset_CB;
  task->ResIndices()->FilterFile_CB = FilterFile_CB;
  RunIndexLoad(task, &FileManager::LoadFileIndicesHandler, std::move(finishCallback));
}

std::shared_ptr<BaseLoadFileIndicesTask> FileManager::MakeFileIndicesTask() const {
  if (Engine().DevelopMode()) {
    // Development mode works from the localization folder below the package folder and needs
    // neither an index file nor an asset version.
    return std::make_shared<DevLoadFileIndicesTask>(FileUtil::PathCombine(
        host::Environment::Current().package_folder, Engine().RelativePath(), EngineConfig::Localization_Folder_Name));
  }
  // The two files carry different versions: the packaged index that of the app, the downloaded one
  // that of the dynamic content.
  return std::make_shared<LoadFileIndicesTask>(
      PackagedFileIndex(),
      FileUtil::VersionedName(FullDynamicFileIndicesPath(), Engine().DynamicAssetVersion()->FileVersion()));
}

void FileManager::LoadLuaIndices(EngineEventHandler finishCallback) {
  if (Engine().DevelopMode()) return SkipLoad(finishCallback);
  const auto task = std::make_shared<LoadLuaIndicesTask>(
      PackagedLuaIndex(),
      FileUtil::VersionedName(FullDynamicLuaIndicesPath(), Engine().DynamicAssetVersion()->LuaVersion()));
  RunIndexLoad(task, &FileManager::LoadLuaIndicesHandler, std::move(finishCallback));
}

void FileManager::LoadDependenceIndices(EngineEventHandler finishCallback) {
  if (Engine().DevelopMode()) return SkipLoad(finishCallback);
  std::string md5;
  // This index is named by its digest instead of a version number, and the digest comes from its
  // record in the file lookup. The lookup is taken from the resource manager, so one must exist
  // and hold the file index by now. The packaged and the downloaded candidate share the same
  // digest.
  Engine().ResourceManager().ResIndices()->GetBundleURL(EngineConfig::DependenceIndices_Path, &md5);
  const auto task =
      std::make_shared<LoadDependenceIndicesTask>(FileUtil::VersionedName(FullAppDependenceIndicesUrl(), md5),
                                                  FileUtil::VersionedName(FullDynamicDependenceIndicesPath(), md5));
  RunIndexLoad(task, &FileManager::LoadDependenceIndicesHandler, std::move(finishCallback));
}

void FileManager::RunIndexLoad(const std::shared_ptr<LoadIndicesTask>& task, Installer install,
                               EngineEventHandler finishCallback) {
  // The installer hangs on the earlier event, so that finishCallback can already use the new
  // index. Moving it to FinishedEvent would make that depend on the order of the handlers.
  task->PreFinishedEvent.Add(host::Guarded(this, install));
  RunTask(task, std::move(finishCallback));
}

void FileManager::LoadFileIndicesHandler(host::Object* sender) {
  // A sender of another type, or none, is logged and leaves the lookup in force untouched, which
  // keeps m_ResBundleIndices from becoming null here.
  const auto* const task = dynamic_cast<BaseLoadFileIndicesTask*>(sender);
  if (!task) return host::SharedLog::Error("FileManager LoadFileIndices Null");
  m_ResBundleIndices = task->ResIndices();
  // Without a resource manager the lookup is kept in this manager only.
  if (Engine().HasResourceManager()) Engine().ResourceManager().SetResIndices(m_ResBundleIndices);
}

void FileManager::LoadLuaIndicesHandler(host::Object* sender) {
  const auto* const task = dynamic_cast<LoadLuaIndicesTask*>(sender);
  if (!task) return host::SharedLog::Error("FileManager LoadLuaIndices Null");
  // Unlike the file lookup, this one is not kept here. The integrity check reads it back from the
  // resource manager, so a load that ends before one exists has no lasting effect.
  if (Engine().HasResourceManager()) Engine().ResourceManager().SetLuaIndices(task->LuaIndices());
}

void FileManager::LoadDependenceIndicesHandler(host::Object* sender) {
  const auto* const task = dynamic_cast<LoadDependenceIndicesTask*>(sender);
  // The result is tested as well as the sender, so a load that produced nothing does not replace
  // the installed dependences with null.
  if (!task || !task->DependenceIndices()) return host::SharedLog::Error("FileManager LoadDependenceIndices Null");
  AssetRefManager::Instance().SetDependenceIndices(task->DependenceIndices());
}

void FileManager::DownloadSingleFile(const std::string& url, const std::string& localPath, const std::string& md5,
                                     std::int64_t fileSize, EngineEventHandler finishCallback,
                                     EngineEventHandler processCallback) {
  const auto task =
      std::make_shared<HttpDownloadSingleTask>(url, WritablePath(localPath), md5, fileSize, Engine().InternetProxy());
  task->ProcessEvent.Add(std::move(processCallback));
  RunTask(task, std::move(finishCallback));
}

void FileManager::UpdateFilesFromFileIndices(const std::string& internet_url, const std::string& fileIndicesPath,
                                             EngineEventHandler finishCallback, EngineEventHandler processCallback,
                                             EngineEventHandler continueCallBack) {
  // An empty app version means there is no packaged index to name, and the task is told so by an
  // empty path.
  const std::string packaged = Engine().AppAssetVersion()->IsEmpty() ? "" : PackagedFileIndex();
  RunUpdate(std::make_shared<UpdateFilesTask>(internet_url, Engine().PersisDataPath(), WritablePath(fileIndicesPath),
                                              packaged, Engine().InternetProxy(), FilterDownload_CB),
            std::move(finishCallback), std::move(processCallback), std::move(continueCallBack));
}

void FileManager::UpdateFilesFromLuaIndices(const std::string& internet_url, const std::string& luaIndicesPath,
                                            EngineEventHandler finishCallback, EngineEventHandler processCallback,
                                            EngineEventHandler continueCallBack) {
  const std::string packaged = Engine().AppAssetVersion()->IsEmpty() ? "" : PackagedLuaIndex();
  // The bitness appears in the server folder only. On a 64-bit system files come from internet_url
  // + "/Lua/64" and land in "Lua" below the writable root, with no "64" in the local path. No
  // download filter is passed, so languages play no part in this update.
  RunUpdate(std::make_shared<UpdateLuaFilesTask>(internet_url + kServerScriptFolder,
                                                 FileUtil::PathCombine(Engine().PersisDataPath(), kLocalScriptFolder),
                                                 WritablePath(luaIndicesPath), packaged, Engine().InternetProxy()),
            std::move(finishCallback), std::move(processCallback), std::move(continueCallBack));
}

void FileManager::UpdateFilesFromLocalFileIndices(const std::string& internet_url, EngineEventHandler finishCallback,
                                                  EngineEventHandler processCallback,
                                                  EngineEventHandler continueCallBack) {
  // Goes through the virtual method, so an override of UpdateFilesFromFileIndices takes effect
  // here too.
  UpdateFilesFromFileIndices(internet_url, EngineConfig::FileIndices_Path, std::move(finishCallback),
                             std::move(processCallback), std::move(continueCallBack));
}

void FileManager::MergeToLocalFileIndices(const std::string& fileIndicesPath, const Version* ver,
                                          EngineEventHandler finishCallback) {
  // The local index comes first and the incoming one second; both lie below the writable root.
  // Only the incoming path is the caller's, so only that one can come out empty.
  RunTask(std::make_shared<MergeIndicesTask>(FullDynamicFileIndicesPath(), WritablePath(fileIndicesPath), ver),
          std::move(finishCallback));
}

void FileManager::MergeToLocalLuaIndices(const std::string& luaIndicesPath, const Version* ver,
                                         EngineEventHandler finishCallback) {
  RunTask(std::make_shared<MergeLuaIndicesTask>(FullDynamicLuaIndicesPath(), WritablePath(luaIndicesPath), ver),
          std::move(finishCallback));
}

void FileManager::DeleteLocalVersionFolder() {
  host::LogExceptions([this] { std::filesystem::remove_all(WritablePath(EngineConfig::Version_Folder)); });
}

void FileManager::StartCheckPersistentDataPathFiles(EngineEventHandler onFinish, bool needReStart) {
  // The check compares against the lookups in force, so the file and script indices should be
  // loaded first. Until then m_ResBundleIndices is the blank one it was created with. The script
  // lookup also requires a resource manager.
  RunFolderJob("Check",
               std::make_shared<CheckFilesIntegrityTask>(Engine().PersisDataPath(), m_ResBundleIndices,
                                                         Engine().ResourceManager().LuaIndices()),
               std::move(onFinish), needReStart);
}

void FileManager::StartDeleteAllPersistentDataPathFiles(EngineEventHandler onFinish, bool needReStart) {
  RunFolderJob("Delete All", std::make_shared<DeleteAllFilesTask>(Engine().PersisDataPath()), std::move(onFinish),
               needReStart);
}

void FileManager::RunFolderJob(std::string_view name, std::shared_ptr<BaseFilesOperationTask> job,
                               EngineEventHandler onFinish, bool needReStart) {
  host::SharedLog::Info("[FileManager]Start {} Persistent Data Path Files", name);
  const auto task = std::make_shared<FilesOperationContextTask>(std::move(job));
  // The restart waits for the later event, because onFinish sits on FinishedEvent and must have
  // run before the game goes down.
  task->PostFinishedEvent.Add(host::Guarded(this, [this, name, needReStart](host::Object*) {
    host::SharedLog::Info("[FileManager]{} Persistent Data Path Files Over", name);
    if (!needReStart) return;
    // The version folder goes before the restart, so that the restarted game does not find the old
    // version files there.
    DeleteLocalVersionFolder();
    // The hook may be empty, in which case the folder is still deleted but nothing restarts.
    if (const auto& restart = EngineHooks::Current().restart_game) restart();
  }));
  RunTask(task, std::move(onFinish));
}

AssetFileList FileManager::DefaultFilterDownload(AssetFileList records) const {
  const Language* const desired = Engine().Language();
  if (Language::IsInvariant(desired)) return records;
  std::erase_if(records, [&](const auto& record) {
    // Languages are compared by address, so equal languages must be the same object. With English
    // desired, a list of invariant, English and French records keeps the first two.
    return !Language::IsInvariant(record->Language()) && record->Language() != desired;
  });
  return records;
}

bool FileManager::DefaultFilterAsset(const AssetInfo* old, const Version* newVersion, const Language* newLang) const {
  // An asset record holds its version and language in its tags, while a file record is itself a
  // VersionControl and can be passed directly below. A null record must stay null, since
  // DefaultFilter takes that as "nothing to beat".
  return DefaultFilter(old ? &old->Tags() : nullptr, newVersion, newLang, Engine().Language());
}

bool FileManager::DefaultFilterFile(const AssetFileInfo* old, const Version* newVersion,
                                    const Language* newLang) const {
  return DefaultFilter(old, newVersion, newLang, Engine().Language());
}

}  // namespace ZephonEngine
