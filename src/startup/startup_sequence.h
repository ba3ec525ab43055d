#pragma once

#include <functional>
#include <memory>

#include "host/gui/image.h"
#include "startup/launcher_backdrop.h"
#include "startup/load_file_proxy.h"
#include "update/flows/download_proxy.h"
#include "update/flows/version_proxy.h"

/// Everything between a standing engine root and the start of the scripts. After the cache gate two chains run side by
/// side: the local one (content version, file index, backdrop, panels) and the server's (server list, version check).
/// Whichever ends second starts the download, and the post-update loading follows that.
///
/// `GameMain` owns it, and hosts its routines. Main thread only.
class StartupSequence final : public host::Object, private ProxyContainer {
 public:
  /// What it needs of `GameMain`.
  struct Setup {
    /// Hidden once the backdrop shows.
    host::Ref<host::Image> bootImage;
    /// Switched on when the content is up to date.
    host::Ref<host::SceneObject> soundGo;
    /// Called between the starts of the two chains.
    std::function<void()> installLogHook;
    std::function<void()> startScripts;
  };

  explicit StartupSequence(Setup setup) : _setup(std::move(setup)) {}

  void Start();

  /// Starts the package updater with its window, and deletes the extra packages, each as its switch says.
  void GameUpdateInit();

  const host::Ref<DownLoadProcessPanel>& LoadPanel() const override { return loadPanel; }
  const host::Ref<::VersionCheckPanel>& VersionCheckPanel() const override { return versionCheckPanel; }
  void DestroyVerisonPanel() override;

 private:
  void OnCacheCleared(host::Object* sender);
  void StartChains();

  // The local chain.
  void OnAssetVersionRead(host::Object* sender);
  void LoadPreLoadingRes(host::Object* sender);
  void OnPreLoadProgress(host::Object* sender);
  host::Routine CompleteBackdrop();
  void OnLoadPreLoadingFontHandler();
  void GameAwake();
  void updateStateChangeHandler(int state);

  // The server's.
  void StartServerChain();
  void OnCheckServerListInfoSuccess(ClientDownloadStatus downloadStatus);
  void OnCheckServerListInfoFailure(ServerStatus netStatus);
  void RefreshVersionCheckPanel();
  void ReconnectServerList();
  host::Routine Reconnect();
  void OpenAppStore();
  void OnCancelForceUpdate();

  // From where they meet.
  void CheckClientIsPrepared();
  void StartDownload();
  void RetryDownload();
  void OnDownloadFail(host::WebExceptionStatus status);
  void StartLoadFile();
  void LoadFontFinishedHandler(host::Object* sender);

  const Setup _setup;
  VersionProxy _versionProxy{*this};
  DownloadProxy _downloadProxy{*this};
  LoadFileProxy _loadFileProxy{*this};
  LauncherBackdrop _backdrop;
  host::Ref<DownLoadProcessPanel> loadPanel;
  host::Ref<::VersionCheckPanel> versionCheckPanel;

  std::shared_ptr<ServerListUtil::ServerInfo> _serverInfo;
  bool _initZephonEngineIsOver = false;
  bool _checkServerListIsOver = false;
  bool _isReconnecting = false;
  ClientDownloadStatus _downloadStatus = ClientDownloadStatus::None;
  ServerStatus _netStatus = ServerStatus::None;
};
