#include "update/extra_packages/separater_downloader.h"

#include <filesystem>

#include "host/assets/built_in.h"
#include "host/base/log.h"
#include "host/base/main_thread.h"
#include "host/base/type.h"
#include "host/io/preferences.h"
#include "update/download/url_path.h"
#include "update/folders/path_tools.h"
#include "update/logging/separater_download_logger.h"

namespace {

using host::Guarded;
using host::Log;
using host::Preferences;
using Self = SeparaterDownloader;

constexpr const char* kBuiltInConfig = "Config/PkgCfg/spgcfg";
constexpr const char* kProgressKey = "currentDownloadProcess";
constexpr std::chrono::milliseconds kRetryDelay(3000);
constexpr host::Seconds kDeleteDelay{2};
constexpr std::int64_t kBytesPerMegabyte = 1'000'000;
constexpr float kWhole = 100;
/// A delete-all covers these even when the configuration no longer lists them.
constexpr int kAlwaysDeletedPackages = 9;

std::string PackageName(int n) { return fmt::format("spg_{}", n); }

std::string BaseUrlIn(const TextTable& config, bool lowQuality, const char* key, const char* lowQualityKey) {
  return TextOr(config, lowQuality && config.contains(lowQualityKey) ? lowQualityKey : key);
}

void DescribeStages(host::Type<Self>& type) {
  type.Method("StartDownloadCfg", &Self::StartDownloadCfg);
  type.Method("IsDownloadCfg", &Self::IsDownloadCfg);
  type.Method("StartDownloadNextStage", &Self::StartDownloadNextStage);
  type.Method("StopDownload", &Self::StopDownload);
  type.Method("IsDownloading", &Self::IsDownloading);
  type.Method("IsUnziping", &Self::IsUnziping);
  type.Method("IsAllSpgDownloadFinished", &Self::IsAllSpgDownloadFinished);
  type.Method("HasNextSpg", &Self::HasNextSpg);
  type.Method("GetCurrentCompletedStage", &Self::GetCurrentCompletedStage);
  type.Method("GetCurrentDownloadStage", &Self::GetCurrentDownloadStage);
  type.Method("GetTotalSpgStage", &Self::GetTotalSpgStage);
  type.Method("DeleteAllSpgFilesAndFlag", &Self::DeleteAllSpgFilesAndFlag);
  type.Method("DeleteOldSpgFile", &Self::DeleteOldSpgFile);
  type.Method("GetSpgDownloadFlagFileName", &Self::GetSpgDownloadFlagFileName);
  type.Method("GetSpgZipedFlagFileName", &Self::GetSpgZipedFlagFileName);
  type.Property("FileList", &Self::FileList);
}

void DescribeTransfer(host::Type<Self>& type) {
  type.Method("GetCurrentStageDownloadProcess", &Self::GetCurrentStageDownloadProcess);
  type.Method("GetTotalDownloadProcess", &Self::GetTotalDownloadProcess);
  type.Method("GetFileSizeBySpgIndex", &Self::GetFileSizeBySpgIndex);
  type.Method("GetFileSize", &Self::GetFileSize);
  type.Method("GetRemainderDownloadSize", &Self::GetRemainderDownloadSize);
  type.Method("GetTotalPkgSize", &Self::GetTotalPkgSize);
  type.Method("SetSpgDownloadPkgSize", &Self::SetSpgDownloadPkgSize);
  type.Method("GetDeviceFreeSize", &Self::GetDeviceFreeSize);
  type.Static("SetDownloadPriority", &Self::SetDownloadPriority);
  type.Method("SetDownloadSpeedLimit", &Self::SetDownloadSpeedLimit);
  type.Method("MyRemoteCertificateValidationCallback", &Self::MyRemoteCertificateValidationCallback);
  type.Method("OnIOSDownLoadProgressHandler", &Self::OnIOSDownLoadProgressHandler);
  type.Method("OnIOSDownloadCompleteHandler", &Self::OnIOSDownloadCompleteHandler);
  type.Message("OnIOSDownLoadProgressHandler", &Self::OnIOSDownLoadProgressHandler);
  type.Message("OnIOSDownloadCompleteHandler", &Self::OnIOSDownloadCompleteHandler);
}

void DescribeKeys(host::Type<Self>& type) {
  type.Constant("VERSION_KEY", SpgConfig::VERSION_KEY);
  type.Constant("URL_KEY", SpgConfig::URL_KEY);
  type.Constant("RESURL_KEY", SpgConfig::RESURL_KEY);
  type.Constant("LOW_QUALITY_URL_KEY", SpgConfig::LOW_QUALITY_URL_KEY);
  type.Constant("LOW_QUALITY_RES_URL_KEY", SpgConfig::LOW_QUALITY_RES_URL_KEY);
  type.Constant("FILE_LIST_KEY", SpgConfig::FILE_LIST_KEY);
  type.Constant("FILE_MD5_KEY", SpgConfig::FILE_MD5_KEY);
  type.Constant("FILE_SIZE_KEY", SpgConfig::FILE_SIZE_KEY);
}

}  // namespace

void Self::Describe(host::Type<Self>& type) {
  type.StaticProperty("Instance", &Self::Instance);
  type.AuthoredField("isDontDestroyOnLoad", &Self::isDontDestroyOnLoad);
  type.AuthoredField("UseSepPakage", &Self::UseSepPakage);
  type.AuthoredField("initNoSpace", &Self::initNoSpace);
  type.AuthoredField("isWifiNetwork", &Self::isWifiNetwork);
  type.Field("downloadFinish", &Self::downloadFinish);
  type.Field("unzipFinish", &Self::unzipFinish);
  type.Field("downloadCfgSuccess", &Self::downloadCfgSuccess);
  type.Field("downloadPackageFail", &Self::downloadPackageFail);
  DescribeStages(type);
  DescribeTransfer(type);
  DescribeKeys(type);
}

void Self::Init() {
  if (isGetCfg) return;
  try {
    const std::optional<std::string> text = host::BuiltIn::ReadText(kBuiltInConfig);
    if (!text) return;
    PutInForce(ParseSpgConfig(*text));
    isGetCfg = true;
  } catch (const std::invalid_argument& error) {
    // The queries fall back to the preference themselves.
    return Log::Error("The package configuration {} is unusable: {}", kBuiltInConfig, error.what());
  }
  currentDownloadProcess = Preferences::GetFloat(kProgressKey);
  SeparaterDownloadLogger::LogWithColor(
      fmt::format("________________ Init currentDownloadProcess:{}", currentDownloadProcess), "00ffffff", UseSepPakage);
}

void Self::OnDestroy() {
  if (httpDownloadItem) httpDownloadItem->StopDownload();
  configWorker.Stop();
  fileWorker.Stop();
  MonoSingleton::OnDestroy();
}

void Self::PutInForce(SpgConfig config) {
  CONFIG = std::move(config.entries);
  if (config.fileList) FILE_LIST = std::move(*config.fileList);
  if (config.fileMd5) FILE_TO_MD5 = std::move(*config.fileMd5);
  if (config.fileSize) FILE_TO_SIZE = std::move(*config.fileSize);
}

std::string Self::BaseUrl(const char* key, const char* lowQualityKey) const {
  return BaseUrlIn(CONFIG, *useLowQualitySpg, key, lowQualityKey);
}

void Self::StartDownloadCfg(bool LowQualitySpg) {
  *useLowQualitySpg = LowQualitySpg;
  if (!isGetCfg || std::exchange(isDownloadCfg, true)) return;
  Log::Info("_____________________ StartDownloadCfg");
  // The configuration in force stays as it is until the fetch ends, but the choice of quality may change meanwhile.
  const auto fetch = [config = CONFIG, lowQuality = useLowQualitySpg,
                      done = Guarded(this, &Self::downloadCfgHander)](std::stop_token stop) {
    do {
      const std::string url = BaseUrlIn(config, *lowQuality, SpgConfig::RESURL_KEY, SpgConfig::LOW_QUALITY_RES_URL_KEY);
      std::optional<SpgFolder::FetchedConfig> fetched;
      host::LogExceptions([&] { fetched = SpgFolder::FetchConfig(url, stop); });
      if (fetched) return host::MainThread::Post([done, fetched] { done(*fetched); });
    } while (host::SleepUnlessStopped(kRetryDelay, stop));
  };
  // It takes its turn behind the file jobs, for one of them may be deleting the folder.
  QueueFileJob([](std::stop_token) { return true; }, [this, fetch](bool) { configWorker.Queue(fetch); });
}

void Self::downloadCfgHander(const SpgFolder::FetchedConfig& fetched) {
  PutInForce(fetched.config);
  SetDownloadPriority(DEFAULT_PRIORITY);
  downloadCfgSuccess = true;
  isDownloadCfg = false;
  if (!fetched.isNewer) return;
  Log::Error("____________________________ DeleteAllSpgFilesAndFlag ");
  DeleteAllSpgFilesAndFlag();
}

void Self::QueueFileJob(std::function<bool(std::stop_token)> job, std::function<void(bool)> then) {
  fileWorker.Queue([job = std::move(job), then = Guarded(this, std::move(then))](std::stop_token stop) {
    bool result = false;
    try {
      result = job(stop);
    } catch (const std::exception& error) {
      if (!stop.stop_requested()) Log::Exception(error);
    }
    host::MainThread::Post([then, result] { then(result); });
  });
}

void Self::RefreshCompletedStage() {
  const auto first = UseSepPakage ? std::ranges::find_if_not(FILE_LIST, SpgFolder::IsDone) : FILE_LIST.end();
  currentCompletedStage = static_cast<int>(first - FILE_LIST.begin());
}

std::optional<std::string> Self::CurrentPackage() const {
  if (currentCompletedStage >= GetTotalSpgStage()) return std::nullopt;
  return FILE_LIST[currentCompletedStage];
}

bool Self::HasNextSpg() const {
  const bool hasNext = currentCompletedStage != GetTotalSpgStage();
  Log::Info("[HasNextSpg]currentCompletedStage:{}", currentCompletedStage);
  return hasNext;
}

bool Self::IsAllSpgDownloadFinished() {
  if (!UseSepPakage) return true;
  RefreshCompletedStage();
  Log::Info(" GetCurrentCompletedStage() : {} GetTotalSpgStage() : {}", currentCompletedStage, GetTotalSpgStage());
  return currentCompletedStage == GetTotalSpgStage();
}

void Self::StartDownloadNextStage() {
  Log::Info("________ StartDownloadNextStage");
  if (!HasNextSpg()) return StopDownload();
  RefreshCompletedStage();
  const std::optional<std::string> package = CurrentPackage();
  if (!package) return StopDownload();
  if (SpgFolder::IsFetched(*package)) return Unzip(*package);

  isDownloading = true;
  currentDownloadProcess = 0;
  Log::Info("====================== HttpDownloadForSpg == {}{}",
            BaseUrl(SpgConfig::URL_KEY, SpgConfig::LOW_QUALITY_URL_KEY), ZephonEngine::UrlPath(*package));
}

void Self::StopDownload() {
  Log::Info(" === StopDownload isDownloading = false");
  isDownloading = false;
}

void Self::Unzip(const std::string& package) {
  Preferences::SetFloat(kProgressKey, kWhole);
  isDownloading = false;
  ++runningFileJobs;
  const auto unzip = [package](std::stop_token stop) {
    SpgFolder::Unzip(package, stop);
    return true;
  };
  QueueFileJob(unzip, [this](bool unzipped) {
    --runningFileJobs;
    currentDownloadProcess = 0;
    if (!unzipped) {
      downloadPackageFail = true;
    } else if (IsAllSpgDownloadFinished()) {
      downloadFinish = true;
    } else {
      unzipFinish = true;
    }
  });
}

void Self::CheckCurrentPackage(std::function<void()> then) {
  const std::optional<std::string> package = CurrentPackage();
  if (!package) return then();
  const auto listed = FILE_TO_MD5.find(*package);
  const auto digest = listed == FILE_TO_MD5.end() ? std::nullopt : std::optional(listed->second);
  ++runningFileJobs;
  QueueFileJob([package, digest](std::stop_token stop) { return SpgFolder::Accept(*package, digest, stop); },
               [this, then = std::move(then)](bool accepted) {
                 --runningFileJobs;
                 if (accepted) currentDownloadProcess = kWhole;
                 then();
               });
}

void Self::OnIOSDownLoadProgressHandler(std::optional<std::string> byteCount) {
  const std::optional<std::int64_t> bytes = host::ParseInt64(byteCount.value_or(""));
  const std::optional<std::string> package = CurrentPackage();
  const SpgConfig::Size* const size = package ? FindSize(*package) : nullptr;
  if (!bytes || !size || size->megabytes <= 0) return;
  currentDownloadProcess = static_cast<float>(*bytes / kBytesPerMegabyte) / size->megabytes * kWhole;
  if (currentDownloadProcess > 0) Preferences::SetFloat(kProgressKey, currentDownloadProcess);
}

void Self::OnIOSDownloadCompleteHandler(std::optional<std::string> success) {
  Log::Info("=== OnIOSDownloadCompleteHandler = {}", success.value_or(""));
  if (host::ParseInt64(success.value_or("")) == 1) {
    CheckCurrentPackage([this] {
      if (!AwaitsTransfer()) return;
      Log::Info("OnIOSDownloadCompleteHandler 1");
      StartDownloadNextStage();
    });
  } else if (AwaitsTransfer()) {
    Log::Info("OnIOSDownloadCompleteHandler 2");
    host::MainThread::Post(Guarded(this, [this] { downloadPackageFail = true; }));
  }
}

void Self::DownloadProcessHandler(float fraction) {
  if (!(fraction >= 0)) return;
  currentDownloadProcess = fraction * kWhole;
  Preferences::SetFloat(kProgressKey, currentDownloadProcess);
}

void Self::DownloadFinish() {
  Log::Info("____________________________ DownloadFinish ");
  CheckCurrentPackage([this] {
    if (!deleleAppSpgFlag) StartDownloadNextStage();
  });
}

float Self::GetCurrentStageDownloadProcess() const {
  if (!UseSepPakage) return kWhole;
  return currentDownloadProcess != 0 ? currentDownloadProcess : Preferences::GetFloat(kProgressKey);
}

float Self::GetTotalDownloadProcess() const {
  const bool live = currentDownloadProcess > 0 && !IsUnziping();
  const float percent = live ? currentDownloadProcess : Preferences::GetFloat(kProgressKey);
  const int stage = GetCurrentCompletedStage();
  float total = 0;
  float done = 0;
  for (int position = 0; const SpgConfig::Size& size : FILE_TO_SIZE) {
    total += size.megabytes;
    if (position < stage) done += size.megabytes;
    if (position++ == stage) done += size.megabytes * percent / kWhole;
  }
  return total > 0 ? done / total * kWhole : 0;
}

const SpgConfig::Size* Self::FindSize(std::string_view name) const {
  const auto found = std::ranges::find(FILE_TO_SIZE, name, &SpgConfig::Size::package);
  return found == FILE_TO_SIZE.end() ? nullptr : &*found;
}

float Self::GetFileSizeBySpgIndex(int n) const {
  const SpgConfig::Size* const size = FindSize(PackageName(n));
  return size ? size->megabytes : 0;
}

std::optional<std::string> Self::GetFileSize(std::string_view name) const {
  const SpgConfig::Size* const size = FindSize(name);
  return size ? std::optional(size->text) : std::nullopt;
}

float Self::GetRemainderDownloadSize() const {
  float remainder = 0;
  for (const SpgConfig::Size& size : FILE_TO_SIZE) remainder += SpgFolder::IsFetched(size.package) ? 0 : size.megabytes;
  return remainder;
}

void Self::SetSpgDownloadPkgSize() {
  for (int n = 1; n <= GetTotalSpgStage(); ++n) {
    Preferences::SetFloat(fmt::format("stage_{}_totalSize", n), GetFileSizeBySpgIndex(n));
  }
  pkgTotalSize = 0;
  for (const SpgConfig::Size& size : FILE_TO_SIZE) pkgTotalSize += size.megabytes;
  Preferences::SetFloat("pkgTotalSize", pkgTotalSize);
  Log::Info("________ SetSpgDownloadPkgSize : {}", pkgTotalSize);
}

void Self::SetDownloadSpeedLimit(int kilobytesPerSecond) {
  TransferSettings::Current().speedLimitInKBS = kilobytesPerSecond > 0 ? kilobytesPerSecond : -1;
}

void Self::DeleteAllSpgFilesAndFlag() {
  Log::Info("=== DeleteAllSpgFilesAndFlag");
  if (!UseSepPakage || std::exchange(deleleAppSpgFlag, true)) return;
  if (isDownloading) StopDownload();
  currentDownloadProcess = 0;
  StartRoutine(DeleteAllSoon());
}

host::Routine Self::DeleteAllSoon() {
  co_yield kDeleteDelay;
  std::vector<std::string> packages = FILE_LIST;
  for (int n = 1; n <= kAlwaysDeletedPackages; ++n) packages.push_back(PackageName(n));
  const auto remove = [packages](std::stop_token) {
    SpgFolder::Delete(packages);
    return true;
  };
  QueueFileJob(remove, [this](bool) {
    deleleAppSpgFlag = false;
    // The remembered stage would tell `StartDownloadNextStage` that nothing is left to fetch.
    RefreshCompletedStage();
  });
}

void Self::DeleteOldSpgFile() {
  const std::string folder = PathTools::SeparatAssetsRoot();
  if (std::filesystem::exists(folder))
    fileWorker.Queue([folder](std::stop_token) { std::filesystem::remove_all(folder); });
}

bool Self::MyRemoteCertificateValidationCallback(const host::Value&, const host::Value&, const host::Value&,
                                                 int policyErrors) const {
  return policyErrors == 0;
}

std::string Self::GetSpgDownloadFlagFileName(const std::string& name) const {
  return name + SpgFolder::kDownloadFlagSuffix;
}

std::string Self::GetSpgZipedFlagFileName(const std::string& name) const { return name + SpgFolder::kZipFlagSuffix; }
