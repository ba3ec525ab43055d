#pragma once

#include <string>

/// The folders, under the app's writable root, of the content that is fetched outside the index-driven update. Any
/// thread.
struct PathTools {
  static constexpr const char* OS_Path = "Android";

  /// The writable root itself, above the engine's platform folder.
  static std::string GetPersistentDataPath();
  /// The packaged folder, as an entry of the app package.
  static std::string StreamingAssetsPath();

  // The package updater's.
  static std::string ExportAssetsRoot() { return GetPersistentDataPath() + "/UpdateAssets"; }
  static std::string ExportAssetsTemp() { return ExportAssetsRoot() + "/temp"; }
  static std::string ExportStreamingAssetsPath() { return BundlesBelow(ExportAssetsRoot()); }
  /// The only one of these that ends with "/".
  static std::string ExportResourceAssetPath() { return ExportAssetsRoot() + "/Resources/"; }

  // The extra packages'.
  static std::string SeparatAssetsRoot() { return GetPersistentDataPath() + "/Separate"; }
  static std::string SeparatAssetsTemp() { return SeparatAssetsRoot() + "/temp"; }
  static std::string SeparateStreamingAssetsPath() { return BundlesBelow(SeparatAssetsRoot()); }

 private:
  static std::string BundlesBelow(const std::string& root) { return root + "/StreamingAssets/" + OS_Path; }
};
