#pragma once

#include <memory>
#include <string>

#include "engine/indices/res_bundle_indices.h"
#include "engine/root/base_manager.h"
#include "engine/tasks/task.h"
#include "engine/versions/asset_version.h"
#include "update/content/update_files_task.h"

namespace ZephonEngine {

class BaseFilesOperationTask;
class BaseLoadFileIndicesTask;
class LoadIndicesTask;

/// Knows where the version file and the indices lie, starts the tasks that read, write and update the content, and
/// installs the loaded indices. The engine root owns it. Main thread only.
///
/// Every callback may be empty, and gets the task as its sender. A path argument lies below the writable root: one that
/// leads outside is logged, and its task fails without touching a file.
class FileManager : public BaseManager {
 public:
  FileManager();

  // The plain names; an index is stored with its version inserted.
  std::string FullAppVersionUrl() const;
  std::string FullDynamicVersionPath() const;
  std::string FullAppFileIndicesUrl() const;
  std::string FullDynamicFileIndicesPath() const;
  /// A built-in text resource, not a URL.
  std::string FullAppLuaIndicesUrl() const;
  std::string FullDynamicLuaIndicesPath() const;
  std::string FullAppDependenceIndicesUrl() const;
  std::string FullDynamicDependenceIndicesPath() const;
  /// The full path of a file below the writable root. Empty, after an error line, for a path that leads outside.
  std::string WritablePath(const std::string& relative) const;

  /// The lookup in force. Never null.
  const std::shared_ptr<ResBundleIndices>& ResIndices() const { return m_ResBundleIndices; }

  /// The sender is a `LoadAssetVersionTask`.
  void ReadLocalAssetVersion(EngineEventHandler finishCallback);
  bool WriteLocalAssetVersion(const std::shared_ptr<AssetVersion>& newVer);

  // Each installs what it loaded before it calls back. In development mode the last two load nothing, and call back at
  // once with no sender.
  void LoadFileIndices(EngineEventHandler finishCallback);
  void LoadLuaIndices(EngineEventHandler finishCallback);
  /// The file index in force names the copy to read, so load that first.
  void LoadDependenceIndices(EngineEventHandler finishCallback);

  /// The sender is an `HttpDownloadSingleTask`. An empty digest is not checked.
  virtual void DownloadSingleFile(const std::string& url, const std::string& localPath, const std::string& md5,
                                  std::int64_t fileSize, EngineEventHandler finishCallback,
                                  EngineEventHandler processCallback);

  // The sender is an `UpdateFilesTask`, or an `UpdateLuaFilesTask`.
  virtual void UpdateFilesFromFileIndices(const std::string& internet_url, const std::string& fileIndicesPath,
                                          EngineEventHandler finishCallback, EngineEventHandler processCallback,
                                          EngineEventHandler continueCallBack);
  virtual void UpdateFilesFromLuaIndices(const std::string& internet_url, const std::string& luaIndicesPath,
                                         EngineEventHandler finishCallback, EngineEventHandler processCallback,
                                         EngineEventHandler continueCallBack);
  /// From the file index of the plain name.
  virtual void UpdateFilesFromLocalFileIndices(const std::string& internet_url, EngineEventHandler finishCallback,
                                               EngineEventHandler processCallback, EngineEventHandler continueCallBack);

  // Each replaces the index of the plain name.
  virtual void MergeToLocalFileIndices(const std::string& fileIndicesPath, const Version* ver,
                                       EngineEventHandler finishCallback);
  virtual void MergeToLocalLuaIndices(const std::string& luaIndicesPath, const Version* ver,
                                      EngineEventHandler finishCallback);

  virtual void DeleteLocalVersionFolder();

  // The sender is a `FilesOperationContextTask`. With `needReStart`, the version folder is deleted and the game
  // restarted after `onFinish`.
  void StartCheckPersistentDataPathFiles(EngineEventHandler onFinish, bool needReStart);
  void StartDeleteAllPersistentDataPathFiles(EngineEventHandler onFinish, bool needReStart);

  /// Leaves out the records of languages other than the engine root's, unless that is the invariant one.
  AssetFileList DefaultFilterDownload(AssetFileList records) const;
  bool DefaultFilterAsset(const AssetInfo* old, const Version* newVersion, const Language* newLang) const;
  bool DefaultFilterFile(const AssetFileInfo* old, const Version* newVersion, const Language* newLang) const;

  // They start as the three above.
  FilterDownloadCallback FilterDownload_CB;
  FilterAssetCallback FilterAsset_CB;
  FilterFileCallback FilterFile_CB;

 private:
  using Installer = void (FileManager::*)(host::Object* sender);

  // With the packaged content's version inserted.
  std::string PackagedFileIndex() const;
  std::string PackagedLuaIndex() const;

  std::shared_ptr<BaseLoadFileIndicesTask> MakeFileIndicesTask() const;
  void RunIndexLoad(const std::shared_ptr<LoadIndicesTask>& task, Installer install, EngineEventHandler finishCallback);
  void LoadFileIndicesHandler(host::Object* sender);
  void LoadLuaIndicesHandler(host::Object* sender);
  void LoadDependenceIndicesHandler(host::Object* sender);

  /// `name` is for the log, and must be a literal.
  void RunFolderJob(std::string_view name, std::shared_ptr<BaseFilesOperationTask> job, EngineEventHandler onFinish,
                    bool needReStart);

  std::shared_ptr<ResBundleIndices> m_ResBundleIndices = std::make_shared<ResBundleIndices>();
};

}  // namespace ZephonEngine
