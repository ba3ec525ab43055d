#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "host/io/serial_worker.h"
#include "host/scene/component.h"
#include "update/packages/package_formats.h"
#include "update/utils/file_downloader.h"

/// The package-based content updater, a component on "GameMain". It compares version maps with the server, has the
/// Android side fetch the chain of packages between them, checks and installs those, and reports state codes to one
/// handler, each in a later frame.
///
/// Main thread only, which the three small downloads of the check block. Digests and the install run on its worker,
/// which is handed copies and posts its results back.
class AssetsUpdater final : public host::Component {
 public:
  enum State : int {
    NoUpdate = 0,
    UpdateSuccess = 1,
    GetUpdateFail = 2,
    UpdateFail = 3,
    GetVersionSuccess = 4,
    Installing = 5,
    FreesizeLacked = 6,
    NeedRestartToLoadDll = 7,
    NativeToNewURL = 1000,
  };
  using StateChangeHandler = std::function<void(int state)>;

  /// They outlive the component.
  struct Settings {
    static Settings& Current();

    /// The start-up runs the updater.
    bool UseUpdateMode = false;
    /// For testing: a code library in the update folder is installed at every check.
    bool alwaysInstallLibrary = false;
    /// The megabytes that may be fetched without asking when not on Wi-Fi.
    int AutoStartLoadSize = 10;
  };

  static void Describe(host::Type<AssetsUpdater>& type);

  /// Adds the component when it is missing, and runs the check. Throws when the app's own version map or update texts
  /// are unusable.
  static void Init(StateChangeHandler handler);
  /// Starts over with a new component, unless a reload is under way.
  static void Reload();
  /// The one on "GameMain"; null when there is none.
  static AssetsUpdater* Find();

  /// The map in force; empty until a check has ended.
  static const VersionMap& versionMap();
  static void loadAnnuncement(const com::quorra::utils::DownLoadCompleteHandler& handler);

  /// Starts fetching the packages: once, after `GetVersionSuccess`.
  void startLoad();

  // Messages from the platform's transfer.
  void androidDownLoadProgressHandler(std::optional<std::string> byteCount);
  void iOSDownLoadProgressHandler(std::optional<std::string> byteCount);
  void androidDownloadVersionCompleteHandler(std::optional<std::string> result);
  void iOSDownloadVersionCompleteHandler(std::optional<std::string> result);

  /// The bytes so far of the package in transfer.
  void totalDownLoadProgressHandler(std::int64_t bytes);
  /// Further bytes.
  void downLoadProgressHandler(std::int64_t bytes) { _downloadSize += bytes; }

  /// Bytes; the largest number when the phone cannot tell.
  static std::int64_t GetAndroidFreeSize();
  /// Chooses the packages from the server's list, and gives their keys.
  std::vector<std::string> getVersionsArray(std::uint32_t from, std::uint32_t to);
  /// Installs a code library as `CodeLibrary::Install` does, and then reports `NeedRestartToLoadDll`.
  bool testDllUpdated(bool checkOnly);

  const std::string& updatingState() const { return _updatingState; }
  const std::string& currentDownLoadVersion() const { return _currentDownLoadVersion; }
  std::string currentVersion() const;
  std::string onlineVersion() const;
  // Kilobytes.
  float needDownloadSize() const { return static_cast<float>(_needDownloadSize) / kKilo; }
  float downloadSize() const { return static_cast<float>(_downloadSize) / kKilo; }
  float deviceFreeSize() const { return static_cast<float>(_deviceFreeSize) / kKilo; }

 private:
  static constexpr int kKilo = 1024;
  static constexpr int _maxRetryTimes = 5;

  enum class Root { Source, Cdn1, Cdn2 };

  void OnDestroy() override { worker.Stop(); }

  // The check.
  static AssetsUpdater& StartInit();
  void loadVer();
  bool FetchNewerVersionMap(const std::string& installedDigest);
  bool FetchPackageList();

  // The packages.
  void downloadVersion(std::size_t index);
  void OnProgress(const char* handlerName, const std::optional<std::string>& byteCount);
  void downloadVersionCompleteHandler(bool success);
  void OnVerified(bool matches);
  void RetryTransfer();
  void install();
  std::string RootUrl() const;
  bool SourceMoved() const { return _currentVerMap.Source() != _onlineVerMap.Source(); }

  void call_stateChangeHandler(State state);
  void OnState(State state);
  void OnVersionFetched();
  bool HasEnoughSpace() const;

  std::string _updatingState;
  VersionMap _currentVerMap;
  VersionMap _onlineVerMap;
  PackageList _versionConfigMap;
  std::vector<PackageEntry> _versionsUpdateList;

  // Bytes.
  std::int64_t _needDownloadSize = 0;
  std::int64_t _downloadSize = 0;
  std::int64_t _completedVersionsTotalSize = 0;
  std::int64_t _deviceFreeSize = 0;
  /// Megabytes.
  int _DeviceFreeSizeNeed = 0;

  bool canLoad = false;
  /// Messages that come at any other time are about a transfer that this component did not ask for.
  bool _awaitsTransfer = false;
  std::size_t _loadVersionsIndex = 0;
  std::string _currentDownLoadVersion;
  Root _root = Root::Cdn1;
  /// Of this package, on this root.
  int _failures = 0;

  host::SerialWorker worker;
};
