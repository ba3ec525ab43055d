#include "update/packages/update_folder.h"

#include <filesystem>

#include "host/assets/built_in.h"
#include "host/base/files.h"
#include "host/base/log.h"
#include "update/archives/zip_manager.h"
#include "update/folders/path_tools.h"
#include "update/packages/code_library.h"
#include "update/utils/md5_creater.h"

namespace {

namespace fs = std::filesystem;
using com::quorra::utils::MD5Creater;
using host::Log;
using InstalledVersion = UpdateFolder::InstalledVersion;

constexpr const char* kVersionName = "version";
/// Its presence says that the folder holds no installed update yet.
constexpr const char* kFirstInstallName = "firstInstall.txt";

std::string PathOf(const std::string& name) { return PathTools::ExportAssetsRoot() + "/" + name; }

std::string BuiltInText(const char* path) {
  const std::optional<std::string> text = host::BuiltIn::ReadText(path);
  if (!text) throw std::runtime_error(fmt::format("the app has no {}", path));
  return std::string(WithoutByteOrderMark(*text));
}

std::optional<InstalledVersion> ReadInstalledUpdate() try {
  if (!host::FileExists(PathOf(kVersionName))) return std::nullopt;
  const std::string text = host::ReadFile(PathOf(kVersionName));
  return InstalledVersion{ParseVersionMap(text), MD5Creater::Md5Hash(text)};
} catch (const std::exception& error) {
  Log::Error("The installed version map is unusable: {}", error.what());
  return std::nullopt;
}

void DropInstalledUpdate(bool freshStart) {
  // What a first install has fetched so far is kept, for it to go on from.
  const bool untouched = host::FileExists(PathOf(kFirstInstallName));
  if (!untouched || (freshStart && !fs::exists(PathTools::ExportAssetsTemp()))) {
    fs::remove_all(PathTools::ExportAssetsRoot());
  }
  CodeLibrary::DeleteInstalled();
  if (freshStart) host::WriteFile(PathOf(kFirstInstallName), "");
}

void ApplyDeleteList() {
  const std::vector<std::string> paths = ParseDeleteList(host::ReadFile(PathOf("pgcfg")));
  Log::Info("delete the file in deleted list...");
  for (const std::string& path : paths) {
    if (!host::StaysInside(path)) {
      Log::Error("The deletion of {} would lead outside the update folder", path);
    } else if (host::FileExists(PathOf(path))) {
      fs::remove(PathOf(path));
    }
  }
}

}  // namespace

InstalledVersion UpdateFolder::SettleInstalledVersion() {
  InstalledVersion builtIn{ParseVersionMap(BuiltInText("Config/version")), BuiltInText("Config/versionMD5")};
  const std::optional<InstalledVersion> update = ReadInstalledUpdate();
  if (update && update->map.number > builtIn.map.number) return *update;
  host::LogExceptions([&] { DropInstalledUpdate(!update); });
  return builtIn;
}

std::string UpdateFolder::TempPath(const std::string& name) { return PathTools::ExportAssetsTemp() + "/" + name; }

bool UpdateFolder::Verify(const PackageEntry& package, std::stop_token stop) {
  const std::string digest = MD5Creater::Md5HashOfFile(ArchivePath(package), stop);
  Log::Info("file md5:{}", digest);
  Log::Info("config md5:{}", package.md5);
  if (digest != package.md5) fs::remove(ArchivePath(package));
  return digest == package.md5;
}

void UpdateFolder::Install(const std::vector<PackageEntry>& packages, std::stop_token stop) {
  for (const PackageEntry& package : packages) {
    const std::string marker = TempPath(package.key + "/pgUnzipYes");
    if (host::FileExists(marker)) {
      Log::Info("has install last time {}", package.key);
      continue;
    }
    ZipManager::UnZip(ArchivePath(package), PathTools::ExportAssetsRoot(), true, stop);
    ApplyDeleteList();
    Log::Info("install {}", package.key);
    host::WriteFile(marker, "");
  }
  host::ReplaceFile(PathOf(kVersionName), host::ReadFile(TempPath(kVersionName)));
  fs::remove_all(PathTools::ExportAssetsTemp());
  fs::remove(PathOf(kFirstInstallName));
}
