#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "update/utils/config_text.h"

// The package updater's three documents. Each parser throws `std::invalid_argument` for anything malformed. Any thread.

/// Names a version, and where the next one comes from.
struct VersionMap {
  static constexpr const char* VersionNumStr = "versionNum";
  static constexpr const char* VersionSourceStr = "versionSource";
  static constexpr const char* Cdn1Str = "cdn1";
  static constexpr const char* Cdn2Str = "cdn2";
  static constexpr const char* ServerListUrlStr = "serverListUrl";
  static constexpr const char* AnnouncementUrlStr = "announcementUrl";

  /// Empty when it has no such key.
  std::string operator[](std::string_view key) const { return TextOr(entries, key); }
  /// The URL of the server's version map.
  std::string Source() const { return (*this)[VersionSourceStr]; }
  /// That URL without its file name, "version".
  std::string SourceRoot() const;

  TextTable entries;
  /// The integer form of its version.
  std::uint32_t number = 0;
};

struct PackageEntry {
  /// A version, or the first and last of a range of them, joined by "-".
  std::string key;
  std::int64_t size = 0;
  std::string md5;
};

/// By key.
using PackageList = std::map<std::string, PackageEntry>;

VersionMap ParseVersionMap(std::string_view text);
/// A key that would lead outside its folder is malformed too.
PackageList ParsePackageList(std::string_view text);
/// The paths as they stand.
std::vector<std::string> ParseDeleteList(std::string_view text);

/// The packages that lead from one version up to another, in order. The widest range that starts at a version wins over
/// that version's own package, and versions without a package are passed over.
std::vector<PackageEntry> ChoosePackages(const PackageList& list, std::uint32_t from, std::uint32_t to);
