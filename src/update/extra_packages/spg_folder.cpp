/*
 * Keeps the state of each extra package as files in one folder, so that it survives a restart: an
 * archive under the package's name, plus empty marker files for "fetched" and "unzipped". A
 * package normally passes through Accept, which checks the digest and writes the first marker, and
 * then Unzip, which extracts and writes the second. FetchConfig replaces the stored configuration
 * separately, by way of a temporary file. Nothing is cached in memory; the questions look at the
 * disk on each call.
 */
#include "update/extra_packages/spg_folder.h"

#include <algorithm>
#include <filesystem>

#include "host/base/files.h"
#include "host/base/log.h"
#include "update/archives/zip_manager.h"
#include "update/folders/path_tools.h"
#include "update/utils/file_downloader.h"
#include "update/utils/md5_creater.h"

namespace {

namespace fs = std::filesystem;
using host::Log;

constexpr const char* kConfigName = "spgcfg";
constexpr const char* kTempConfigName = "spgcfg_tmp";

std::string PathOf(const std::string& name) { return PathTools::SeparatAssetsRoot() + "/" + name; }

// A missing file gives none silently, while one that cannot be read or parsed gives none after an
// error line. The try block spans the whole function, so a standard exception from the existence
// check or the parser ends here too.
std::optional<SpgConfig> ReadConfig(const std::string& name) try {
  if (!host::FileExists(PathOf(name))) return std::nullopt;
  return ParseSpgConfig(host::ReadFile(PathOf(name)));
} catch (const std::exception& error) {
  Log::Error("The package configuration {} is unusable: {}", name, error.what());
  return std::nullopt;
}

bool IsEffectSpgFile(const std::string& package, const std::optional<std::string>& expected, std::stop_token stop) {
  Log::Info("___________________ IsEffectSpgFile : isUnziping = true");
  const std::string digest = com::quorra::utils::MD5Creater::Md5HashOfFile(PathOf(package), stop);
  Log::Info("___________________ IsEffectSpgFile : isUnziping = false");
  if (expected && digest != *expected) Log::Info("==== spg MD5 failed spg = {} MD5 = {}", package, digest);
  // An absent expected digest compares unequal to any text, so a package without a listed digest
  // is refused, just without the mismatch line above.
  return digest == expected;
}

std::vector<std::string> FetchedPackages() {
  std::vector<std::string> packages;
  if (!fs::exists(PathTools::SeparatAssetsRoot())) return packages;
  const std::string_view suffix = SpgFolder::kDownloadFlagSuffix;
  for (const fs::directory_entry& entry : fs::directory_iterator(PathTools::SeparatAssetsRoot())) {
    const std::string name = entry.path().filename();
    // The marker alone identifies a package: "a_downloadFlag" yields "a", even when the archive
    // "a" was already deleted after unzipping.
    if (name.ends_with(suffix)) packages.push_back(name.substr(0, name.size() - suffix.size()));
  }
  return packages;
}

}  // namespace

bool SpgFolder::IsFetched(const std::string& package) {
  return host::FileExists(PathOf(package + kDownloadFlagSuffix));
}

bool SpgFolder::IsDone(const std::string& package) {
  return IsFetched(package) && host::FileExists(PathOf(package + kZipFlagSuffix));
}

std::optional<SpgFolder::FetchedConfig> SpgFolder::FetchConfig(const std::string& baseUrl, std::stop_token stop) {
  // The name is appended directly, so baseUrl has to bring its own trailing separator.
  if (!com::quorra::utils::FileDownloader(stop).download(PathOf(kTempConfigName), baseUrl + kConfigName)) return {};
  std::optional<SpgConfig> fetched = ReadConfig(kTempConfigName);
  if (!fetched) return {};
  // The stored configuration must be read before the rename below overwrites it. If it is missing
  // or unusable, the fetched one still takes its place, but does not count as newer.
  const std::optional<SpgConfig> stored = ReadConfig(kConfigName);
  // A fetched configuration without a version compares below any stored version, so it is not
  // newer either.
  const bool isNewer = stored && stored->version && stored->version < fetched->version;
  fs::rename(PathOf(kTempConfigName), PathOf(kConfigName));
  return FetchedConfig{std::move(*fetched), isNewer};
}

bool SpgFolder::Accept(const std::string& package, const std::optional<std::string>& digest, std::stop_token stop) {
  if (!host::FileExists(PathOf(package))) return false;
  // If hashing throws, the archive stays and no marker is written; only a completed comparison
  // that fails deletes it.
  if (!IsEffectSpgFile(package, digest, stop)) {
    fs::remove(PathOf(package));
    return false;
  }
  Log::Info("Down load {} success!!!", package);
  host::WriteFile(PathOf(package + kDownloadFlagSuffix), "");
  return true;
}

void SpgFolder::Unzip(const std::string& package, std::stop_token stop) {
  if (!host::FileExists(PathOf(package))) return;
  ZipManager::UnZip(PathOf(package), PathTools::SeparatAssetsRoot(), true, stop);
  // The marker comes after the extraction, so an exception there leaves the package not done and
  // its archive in place for another try. The archive goes last because it is the only source for
  // a repeat.
  host::WriteFile(PathOf(package + kZipFlagSuffix), "");
  fs::remove(PathOf(package));
}

void SpgFolder::Delete(std::vector<std::string> packages) {
  // Markers that outlived their content would pass a package off as done, once a configuration lists it again.
  std::ranges::move(FetchedPackages(), std::back_inserter(packages));
  for (const std::string& package : packages) {
    // The download marker goes first: once it is gone, IsFetched and IsDone both answer no, even
    // if a later removal throws. The existence test also covers a package that is in the list
    // twice, as when the caller names a fetched one.
    for (const char* suffix : {kDownloadFlagSuffix, kZipFlagSuffix, ""}) {
      if (host::FileExists(PathOf(package + suffix))) fs::remove(PathOf(package + suffix));
    }
  }
  fs::remove_all(PathOf("StreamingAssets"));
}
