#pragma once

#include <stop_token>
#include <string>
#include <vector>

#include "update/packages/package_formats.h"

/// The files of the package updater's folder. These block, and throw what fails.
struct UpdateFolder {
  struct InstalledVersion {
    VersionMap map;
    std::string digest;
  };

  /// The installed update's version or, when that is no newer, the app's own, in which case the update is deleted. Main
  /// thread only.
  static InstalledVersion SettleInstalledVersion();

  // The rest is for any thread.
  /// A file of the temp folder.
  static std::string TempPath(const std::string& name);
  static std::string ArchivePath(const PackageEntry& package) { return TempPath(package.key + "/pg"); }

  /// Whether the archive has its listed digest. One that has not is deleted, or a retry would go on from it.
  static bool Verify(const PackageEntry& package, std::stop_token stop);

  /// Extracts the packages in order, each followed by its delete list, and then records the server's version map as the
  /// installed one. Packages that an earlier attempt finished are passed over.
  static void Install(const std::vector<PackageEntry>& packages, std::stop_token stop);
};
