#include "update/packages/assets_updater.h"

#include "host/assets/built_in.h"
#include "host/base/files.h"
#include "host/base/log.h"
#include "host/base/main_thread.h"
#include "host/base/type.h"
#include "host/base/world.h"
#include "host/device/android_classes.h"
#include "host/device/device.h"
#include "host/scene/scene_object.h"
#include "platform/android/android_java_object_proxy.h"
#include "update/download/url_path.h"
#include "update/folders/path_tools.h"
#include "update/packages/announcement_getter.h"
#include "update/packages/code_library.h"
#include "update/packages/update_folder.h"
#include "update/packages/update_words.h"
#include "update/utils/assets_version.h"

namespace {

using com::quorra::utils::AssetsVersion;
using host::Guarded;
using host::Log;
using host::MainThread;
using Self = AssetsUpdater;

constexpr const char* kOwnerName = "GameMain";
constexpr const char* kProgressMessage = "androidDownLoadProgressHandler";
constexpr const char* kCompleteMessage = "androidDownloadVersionCompleteHandler";
constexpr int kReloadDots = 57;

/// What lasts from one component to the next.
struct Session {
  static Session& Current() { return host::World::Get<Session>(); }

  Self::StateChangeHandler handler;
  VersionMap versionMap;
  bool isReloading = false;
};

void Notify(int state) {
  if (const Self::StateChangeHandler handler = Session::Current().handler) handler(state);
}

/// An installed update may bring limits of its own. None, after an error line, when the limit is no whole number.
std::optional<int> ReadLimit(const char* key) try {
  const std::string replacement = PathTools::ExportResourceAssetPath() + kUpdateWordsPath + ".txt";
  const std::string table = host::FileExists(replacement) ? host::ReadFile(replacement)
                                                          : host::BuiltIn::ReadText(kUpdateWordsPath).value_or("");
  const std::optional<int> limit = host::ParseInt(ScalarText(UpdateWordsOfDisplayLanguage(table)[key]));
  if (!limit) throw host::ValueError("expected a whole number");
  return limit;
} catch (const std::exception& error) {
  Log::Error("The update texts have no usable {}: {}", key, error.what());
  return std::nullopt;
}

/// Downloads a file into the temp folder and parses it. None when either fails.
template <class Parser>
auto Fetch(const std::string& url, const char* name, Parser parse) -> std::optional<decltype(parse(""))> try {
  const std::string path = UpdateFolder::TempPath(name);
  if (!com::quorra::utils::FileDownloader().download(path, url)) return std::nullopt;
  return parse(host::ReadFile(path));
} catch (const std::exception& error) {
  Log::Error("The server's {} is unusable: {}", name, error.what());
  return std::nullopt;
}

std::string ParseDigest(std::string_view text) { return std::string(WithoutByteOrderMark(text)); }

}  // namespace

Self::Settings& Self::Settings::Current() { return host::World::Get<Settings>(); }

void Self::Describe(host::Type<Self>& type) {
  type.Message(kProgressMessage, &Self::androidDownLoadProgressHandler);
  type.Message(kCompleteMessage, &Self::androidDownloadVersionCompleteHandler);
  type.Message("iOSDownLoadProgressHandler", &Self::iOSDownLoadProgressHandler);
  type.Message("iOSDownloadVersionCompleteHandler", &Self::iOSDownloadVersionCompleteHandler);
}

void Self::Init(StateChangeHandler handler) {
  Session::Current().handler = std::move(handler);
  Session::Current().isReloading = false;
  (Find() ? *Find() : StartInit()).loadVer();
}

void Self::Reload() {
  if (std::exchange(Session::Current().isReloading, true)) return;
  Log::Info("Reload{}", std::string(kReloadDots, '.'));
  Session::Current().versionMap = {};
  if (Self* const old = Find()) old->DestroyNow();
  try {
    StartInit().loadVer();
  } catch (...) {
    Session::Current().isReloading = false;
    throw;
  }
}

Self* Self::Find() {
  const host::SceneObject* const owner = host::SceneObject::Find(kOwnerName);
  return owner ? owner->GetComponent<Self>() : nullptr;
}

Self& Self::StartInit() {
  host::SceneObject* const owner = host::SceneObject::Find(kOwnerName);
  if (!owner) throw std::logic_error("there is no object \"GameMain\" to hold the updater");
  const std::int64_t freeSize = GetAndroidFreeSize();
  const std::optional<int> needed = ReadLimit("needFreeSize");
  if (!needed) throw host::ValueError("the updater does not know how much space must be free");

  Self& updater = owner->AddComponent<Self>();
  updater._deviceFreeSize = freeSize;
  updater._DeviceFreeSizeNeed = *needed;
  return updater;
}

std::int64_t Self::GetAndroidFreeSize() {
  std::int64_t size = std::numeric_limits<std::int64_t>::max();
  const bool measured = host::LogExceptions([&] {
    const host::AndroidClass& storage = host::Android::Class(host::kStorageClass);
    const auto path = storage.CallStatic<std::string>("getDataDirectory");
    size = storage.CallStatic<std::int64_t>("getAvailableBlocks", path) *
           storage.CallStatic<std::int64_t>("getBlockSize", path);
  });
  if (!measured) Log::Info("freesizeFAIL!!:{}", size);
  Log::Info("freesize:{}", size);
  return size;
}

const VersionMap& Self::versionMap() { return Session::Current().versionMap; }

void Self::loadAnnuncement(const com::quorra::utils::DownLoadCompleteHandler& handler) {
  AnnouncementGetter::load(versionMap()[VersionMap::AnnouncementUrlStr], handler);
}

std::string Self::currentVersion() const { return AssetsVersion::numToVersionString(_currentVerMap.number); }

std::string Self::onlineVersion() const { return AssetsVersion::numToVersionString(_onlineVerMap.number); }

void Self::loadVer() {
  worker.Stop();
  canLoad = _awaitsTransfer = false;
  _updatingState = "DownloadingVersion";
  const UpdateFolder::InstalledVersion installed = UpdateFolder::SettleInstalledVersion();
  _currentVerMap = installed.map;
  Log::Info("currentVerMD5: {}", installed.digest);
  Log::Info("current version:{}", currentVersion());

  if (FetchNewerVersionMap(installed.digest)) {
    call_stateChangeHandler(FetchPackageList() ? GetVersionSuccess : GetUpdateFail);
  } else if (!testDllUpdated(true)) {
    call_stateChangeHandler(NoUpdate);
  }
}

bool Self::FetchNewerVersionMap(const std::string& installedDigest) {
  const std::string source = _currentVerMap.Source();
  const std::optional<std::string> digest = Fetch(source + "MD5", "versionMD5", ParseDigest);
  if (digest) Log::Info("onLineVerMD5:  {}", *digest);
  if (!digest || digest == installedDigest) {
    Log::Info("No new update !!!");
    return false;
  }

  std::optional<VersionMap> online = Fetch(source, "version", ParseVersionMap);
  if (!online) {
    Log::Info("version is not found!!!");
    return false;
  }
  _onlineVerMap = std::move(*online);
  Log::Error("{}", source);
  Log::Error("{}", _onlineVerMap.Source());
  Log::Info("online version:{}", onlineVersion());
  if (_currentVerMap.number < _onlineVerMap.number) return true;
  Log::Info("OnLineNum <= CurrentVerNum!!!");
  return false;
}

// Also when the server's map names a new source, the packages that lead there are listed at the old one.
bool Self::FetchPackageList() {
  const std::string url = _currentVerMap.Source() + "Pgcfg";
  Log::Info("start load:{}", url);
  std::optional<PackageList> list = Fetch(url, "versionPgcfg", ParsePackageList);
  Log::Info("{}", list ? "versionPgcfg is loaded !" : "versionPgcfg is not found!!!");
  if (!list) return false;
  _versionConfigMap = std::move(*list);
  getVersionsArray(_currentVerMap.number, _onlineVerMap.number);
  return true;
}

std::vector<std::string> Self::getVersionsArray(std::uint32_t from, std::uint32_t to) {
  _awaitsTransfer = false;
  _versionsUpdateList = ChoosePackages(_versionConfigMap, from, to);
  _needDownloadSize = 0;
  std::vector<std::string> keys;
  for (const PackageEntry& package : _versionsUpdateList) {
    const std::string first = package.key.substr(0, package.key.find('-'));
    if (_versionConfigMap.contains(first)) Log::Info("{} True", first);
    _needDownloadSize += package.size;
    keys.push_back(package.key);
  }
  Log::Info("_versionsUpdateList.Count = {} size = {} bits", keys.size(), _needDownloadSize);
  return keys;
}

bool Self::testDllUpdated(bool checkOnly) {
  if (!CodeLibrary::Install(checkOnly, Settings::Current().alwaysInstallLibrary)) return false;
  call_stateChangeHandler(NeedRestartToLoadDll);
  return true;
}

void Self::call_stateChangeHandler(State state) {
  MainThread::Post(Guarded(this, [this, state] { OnState(state); }));
}

void Self::OnState(State state) {
  const bool failed = state == GetUpdateFail || state == UpdateFail;
  const bool upToDate = state == NoUpdate || state == UpdateSuccess;
  if (failed || state == NoUpdate) Session::Current().versionMap = _currentVerMap;
  if (failed || upToDate || state == NativeToNewURL) Session::Current().isReloading = false;
  if (state == GetVersionSuccess) OnVersionFetched();
  if (state == NativeToNewURL) {
    Log::Info("NativeToNewURL");
    Reload();
  }
  Notify(state);
  if (upToDate && !HasEnoughSpace()) Notify(FreesizeLacked);
}

void Self::OnVersionFetched() {
  canLoad = true;
  Session::Current().versionMap = _onlineVerMap;
  int& limit = Settings::Current().AutoStartLoadSize;
  limit = ReadLimit("noWifiDownSize").value_or(limit);
  const bool small = _needDownloadSize / kKilo <= std::int64_t{limit} * kKilo;
  if (small || host::Device::Reachability() == host::Network::Wifi) startLoad();
}

bool Self::HasEnoughSpace() const {
  return _deviceFreeSize == -1 || _deviceFreeSize / kKilo >= std::int64_t{_DeviceFreeSizeNeed} * kKilo;
}

void Self::startLoad() {
  if (!std::exchange(canLoad, false)) return;
  _root = Root::Cdn1;
  _failures = 0;
  _downloadSize = _completedVersionsTotalSize = 0;
  _versionsUpdateList.empty() ? install() : downloadVersion(0);
}

std::string Self::RootUrl() const {
  if (_root == Root::Source) return _onlineVerMap.SourceRoot();
  return _onlineVerMap[_root == Root::Cdn1 ? VersionMap::Cdn1Str : VersionMap::Cdn2Str];
}

void Self::downloadVersion(std::size_t index) {
  const PackageEntry package = _versionsUpdateList.at(_loadVersionsIndex = index);
  _currentDownLoadVersion = package.key;
  const std::string url = RootUrl() + ZephonEngine::UrlPath(package.key) + "/pg";
  Log::Info("Down load version {}...{} {} index={}", package.key, package.size, url, index);
  _awaitsTransfer = true;
  AndroidJavaObjectProxy(host::Android::Activity())
      .Call("HttpDownload", {std::string(kOwnerName), std::string(kProgressMessage), std::string(kCompleteMessage),
                             UpdateFolder::ArchivePath(package), url});
}

void Self::androidDownLoadProgressHandler(std::optional<std::string> byteCount) {
  OnProgress(kProgressMessage, byteCount);
}

void Self::iOSDownLoadProgressHandler(std::optional<std::string> byteCount) {
  OnProgress("iOSDownLoadProgressHandler", byteCount);
}

void Self::OnProgress(const char* handlerName, const std::optional<std::string>& byteCount) {
  if (byteCount.value_or("").empty()) return Log::Info("Error [AssetsUpdater {}] parameter is null!!", handlerName);
  const std::optional<std::int64_t> bytes = host::ParseInt64(*byteCount);
  if (bytes && _awaitsTransfer) totalDownLoadProgressHandler(*bytes);
}

void Self::totalDownLoadProgressHandler(std::int64_t bytes) {
  const std::int64_t room = std::numeric_limits<std::int64_t>::max() - _completedVersionsTotalSize;
  _downloadSize = _completedVersionsTotalSize + std::min(bytes, room);
}

void Self::androidDownloadVersionCompleteHandler(std::optional<std::string> result) {
  downloadVersionCompleteHandler(result == "true");
}

void Self::iOSDownloadVersionCompleteHandler(std::optional<std::string> result) {
  downloadVersionCompleteHandler(host::ParseInt64(result.value_or("")) == 1);
}

void Self::downloadVersionCompleteHandler(bool success) {
  if (!std::exchange(_awaitsTransfer, false)) return;
  if (!success) return RetryTransfer();

  const PackageEntry& package = _versionsUpdateList[_loadVersionsIndex];
  _downloadSize = _completedVersionsTotalSize += package.size;
  worker.Queue([package, done = Guarded(this, &Self::OnVerified)](std::stop_token stop) {
    bool matches = false;
    host::LogExceptions([&] { matches = UpdateFolder::Verify(package, stop); });
    if (!stop.stop_requested()) MainThread::Post([done, matches] { done(matches); });
  });
}

void Self::OnVerified(bool matches) {
  if (!matches) {
    Log::Info("pakage md5 error {}", _currentDownLoadVersion);
    return call_stateChangeHandler(UpdateFail);
  }
  _failures = 0;
  if (_loadVersionsIndex + 1 < _versionsUpdateList.size()) return downloadVersion(_loadVersionsIndex + 1);
  Log::Info("pakages are downloaded!!! loadVersionsIndex = {}", _loadVersionsIndex);
  install();
}

void Self::RetryTransfer() {
  if (_root == Root::Source) {
    Log::Info("failed to get assets from source server !!!");
    return call_stateChangeHandler(UpdateFail);
  }
  const char* const mirror = _root == Root::Cdn1 ? VersionMap::Cdn1Str : VersionMap::Cdn2Str;
  Log::Info("from {} times:{}", mirror, ++_failures);
  if (_failures == _maxRetryTimes) {
    Log::Info("file from {} is not found!!!", mirror);
    _root = _root == Root::Cdn1 ? Root::Cdn2 : Root::Source;
    _failures = 0;
  }
  downloadVersion(_loadVersionsIndex);
}

void Self::install() {
  call_stateChangeHandler(Installing);
  worker.Queue([packages = _versionsUpdateList, success = SourceMoved() ? NativeToNewURL : UpdateSuccess,
                report = Guarded(this, &Self::OnState)](std::stop_token stop) {
    State outcome = UpdateFail;
    try {
      UpdateFolder::Install(packages, stop);
      outcome = CodeLibrary::Install(false, false) ? NeedRestartToLoadDll : success;
    } catch (const std::exception& error) {
      if (stop.stop_requested()) return;
      Log::Info("install failed !!!");
      Log::Error("{}", error.what());
    }
    MainThread::Post([report, outcome] { report(outcome); });
  });
}
