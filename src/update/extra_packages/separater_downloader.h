#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/tasks/mono_singleton.h"
#include "host/io/serial_worker.h"
#include "update/extra_packages/spg_folder.h"
#include "update/utils/download_item.h"

/// The state of the optional extra packages, which the scripts take through their stages: fetch the configuration, then
/// for each package have it transferred, checked and unzipped. The transfer is somebody else's, who puts the archive
/// into the folder and reports to the two `OnIOS` handlers.
///
/// Main thread only. Its workers are handed copies, touch only files, and post their results back.
class SeparaterDownloader final : public ZephonEngine::MonoSingleton<SeparaterDownloader> {
 public:
  /// Kept for whoever transfers the packages; they outlive a restart.
  struct TransferSettings {
    static TransferSettings& Current() { return host::World::Get<TransferSettings>(); }

    /// -1 for no limit.
    int speedLimitInKBS = -1;
    /// -1 until a configuration has been fetched.
    int downloadPriority = -1;
  };

  static constexpr int DEFAULT_PRIORITY = 4;

  static void Describe(host::Type<SeparaterDownloader>& type);

  /// Fetches the configuration, again and again until a usable one arrives. A newer one deletes every package.
  void StartDownloadCfg(bool LowQualitySpg);
  bool IsDownloadCfg() const { return isDownloadCfg; }

  /// Unzips the first package that is not done or, when it has not been fetched, declares its transfer due.
  void StartDownloadNextStage();
  void StopDownload();
  bool IsDownloading() const { return isDownloading; }
  /// Also true during a digest check.
  bool IsUnziping() const { return runningFileJobs > 0; }

  /// The only one of these that looks at the markers anew.
  bool IsAllSpgDownloadFinished();
  bool HasNextSpg() const;
  int GetCurrentCompletedStage() const { return UseSepPakage ? currentCompletedStage : GetTotalSpgStage(); }
  int GetCurrentDownloadStage() const { return GetCurrentCompletedStage() + 1; }
  int GetTotalSpgStage() const { return static_cast<int>(FILE_LIST.size()); }
  const std::vector<std::string>& FileList() const { return FILE_LIST; }

  // Percent.
  float GetCurrentStageDownloadProcess() const;
  float GetTotalDownloadProcess() const;

  // Megabytes.
  float GetFileSizeBySpgIndex(int n) const;
  std::optional<std::string> GetFileSize(std::string_view name) const;
  float GetRemainderDownloadSize() const;
  float GetTotalPkgSize() const { return pkgTotalSize; }
  /// Works out the total, and stores the sizes in the preferences.
  void SetSpgDownloadPkgSize();

  /// Nothing is measured.
  std::int64_t GetDeviceFreeSize() const { return std::numeric_limits<std::int64_t>::max(); }
  static void SetDownloadPriority(int priority) { TransferSettings::Current().downloadPriority = priority; }
  void SetDownloadSpeedLimit(int kilobytesPerSecond);

  /// Two seconds later, deletes every package but not the configuration.
  void DeleteAllSpgFilesAndFlag();
  /// Deletes the whole folder, in the background.
  void DeleteOldSpgFile();

  void OnIOSDownLoadProgressHandler(std::optional<std::string> byteCount);
  /// "1" is a success.
  void OnIOSDownloadCompleteHandler(std::optional<std::string> success);
  // The same for a transfer inside the client, such as by `httpDownloadItem`.
  void DownloadProcessHandler(float fraction);
  void DownloadFinish();

  /// The standard validation, which is what the host's HTTP client always applies.
  bool MyRemoteCertificateValidationCallback(const host::Value& sender, const host::Value& certificate,
                                             const host::Value& chain, int policyErrors) const;

  std::string GetSpgDownloadFlagFileName(const std::string& name) const;
  std::string GetSpgZipedFlagFileName(const std::string& name) const;

  bool UseSepPakage = false;
  // Only the scripts use these two.
  bool initNoSpace = false;
  bool isWifiNetwork = true;
  // Set here, and cleared only by the scripts.
  bool downloadFinish = false;
  bool unzipFinish = false;
  bool downloadCfgSuccess = false;
  bool downloadPackageFail = false;

  /// Stopped when this component is destroyed.
  std::shared_ptr<HttpDownloadItem> httpDownloadItem;

 private:
  void Init() override;
  void OnDestroy() override;

  void PutInForce(SpgConfig config);
  void downloadCfgHander(const SpgFolder::FetchedConfig& fetched);
  /// That of the packages, or of the configuration, as the latest choice of quality picks it.
  std::string BaseUrl(const char* key, const char* lowQualityKey) const;
  const SpgConfig::Size* FindSize(std::string_view name) const;
  void RefreshCompletedStage();
  /// The one at the completed stage; none when all are done.
  std::optional<std::string> CurrentPackage() const;

  /// Runs `job` behind the earlier ones, then `then` on the main thread with its result: false when it threw.
  void QueueFileJob(std::function<bool(std::stop_token)> job, std::function<void(bool)> then);
  void CheckCurrentPackage(std::function<void()> then);
  void Unzip(const std::string& package);
  bool AwaitsTransfer() const { return isDownloading && !deleleAppSpgFlag; }
  host::Routine DeleteAllSoon();

  TextTable CONFIG;
  std::vector<std::string> FILE_LIST;
  TextTable FILE_TO_MD5;
  std::vector<SpgConfig::Size> FILE_TO_SIZE;

  bool isGetCfg = false;
  bool isDownloadCfg = false;
  /// Shared with the fetch of the configuration, whose every attempt takes the latest choice.
  std::shared_ptr<std::atomic<bool>> useLowQualitySpg = std::make_shared<std::atomic<bool>>(false);
  bool isDownloading = false;
  bool deleleAppSpgFlag = false;
  /// Digest checks and unzips.
  int runningFileJobs = 0;
  int currentCompletedStage = 0;
  float currentDownloadProcess = 0;
  float pkgTotalSize = 0;

  host::SerialWorker configWorker;
  host::SerialWorker fileWorker;
};
