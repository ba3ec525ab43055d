#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/versions/asset_version.h"
#include "update/content/base_update_task.h"
#include "update/flows/proxy.h"
#include "update/flows/statuses.h"
#include "update/server_list/server_list_util.h"

/// Brings the writable folder up to the server's content: it fetches the indices, asks the player to confirm the size,
/// downloads behind the progress bar, and last writes the version file.
class DownloadProxy final : public Proxy {
 public:
  using Step = std::function<void()>;

  explicit DownloadProxy(ProxyContainer& main) : Proxy(main) {}

  /// Exactly one of the two is called, unless the player never confirms. `assetVer` is the local content version, and
  /// may be null when there is nothing to download. Calling it again abandons the earlier attempt.
  void StartDowdload(const ServerListUtil::ServerInfo& gameServerInfo, ClientDownloadStatus clientDownloadStatus,
                     const ZephonEngine::AssetVersion* assetVer, Step onSuccess,
                     std::function<void(host::WebExceptionStatus)> onFailure);

  /// "0.50KB" or "2.00MB", for a size in kilobytes.
  static std::string SizeText(float size);

 private:
  using UpdateTask = ZephonEngine::BaseUpdateTask;

  /// What tells the scripts' half of an update from the asset files'.
  struct Half;
  /// One half, with what the server says of its index.
  struct Index {
    const Half* half;
    std::string md5;
    int size;

    std::string Path() const;
  };

  static const Half kScripts;
  static const Half kAssetFiles;

  void StartUpdateOne(const Index& index);
  void StartUpdateAll(const Index& scripts, const Index& files);
  /// Fetches the index unless an intact copy is there already. `alone` only chooses the log lines.
  void DownloadIndex(const Index& index, bool alone, Step onFinishHandle);
  void StartUpdate(const Index& index, std::function<void(UpdateTask&)> onFinish,
                   std::function<void(UpdateTask&)> onListed);
  bool Succeeded(const Half& half, const UpdateTask& task);
  void TaskContinue(UpdateTask& task);
  void ShowUpdateTips(UpdateTask& task, float size, int fileCount);
  void StartWriteAssetVersion();

  /// A handler that runs only as long as this attempt does. A task that reports later than that is cancelled.
  template <class Task>
  ZephonEngine::EngineEventHandler InThisAttempt(std::function<void(Task&)> handler);
  void EndAttempt();
  void Fail(host::WebExceptionStatus status);

  host::Ref<DownLoadProcessPanel> _loadPanel;
  host::Ref<VersionCheckPanel> _versionCheckPanel;
  /// The content server's platform folder.
  std::string _url;
  int _attempt = 0;
  // The tasks that have listed their files and wait to go on.
  host::Ref<UpdateTask> _updateLuaFilesTask;
  host::Ref<UpdateTask> _updateFilesTask;
  Step _onSuccess;
  std::function<void(host::WebExceptionStatus)> _onFailure;
};
