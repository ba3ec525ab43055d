#pragma once

#include <optional>
#include <stop_token>
#include <string>
#include <vector>

#include "update/extra_packages/spg_config.h"

/// The files of the extra-package folder: archives, their two markers, and the configuration. Any thread may call
/// these; all but the two questions block, and throw what fails.
struct SpgFolder {
  struct FetchedConfig {
    SpgConfig config;
    /// Its version is above that of the stored one that it replaced.
    bool isNewer = false;
  };

  static constexpr const char* kDownloadFlagSuffix = "_downloadFlag";
  static constexpr const char* kZipFlagSuffix = "_zipFlag";

  /// The archive arrived, and its digest matched.
  static bool IsFetched(const std::string& package);
  /// It has been unzipped too.
  static bool IsDone(const std::string& package);

  /// One attempt. None, with the stored configuration untouched, when nothing usable arrived.
  static std::optional<FetchedConfig> FetchConfig(const std::string& baseUrl, std::stop_token stop);

  /// Marks the package as fetched when its archive has that digest, and deletes the archive when it has not.
  static bool Accept(const std::string& package, const std::optional<std::string>& digest, std::stop_token stop);
  /// Extracts the archive, marks the package and deletes the archive. Without an archive it does nothing.
  static void Unzip(const std::string& package, std::stop_token stop);
  /// Deletes these packages and every other fetched one, with their markers, and all that has been unzipped.
  static void Delete(std::vector<std::string> packages);
};
