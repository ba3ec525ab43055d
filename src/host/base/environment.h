#pragma once

#include <string>

namespace host {

/// Where the client runs. `main` or a test fills it in before anything else starts; after that any thread may read
/// it. Folders are absolute and have no trailing "/".
struct Environment {
  static Environment& Current();

  /// The app package: the application data folder.
  std::string package_folder;
  /// The root of the phone's storage.
  std::string device_folder;
  /// True in the editor's development mode, false on the phone.
  bool editor = false;
  /// True for a development build of the app.
  bool development_build = false;

  static constexpr const char* kApplicationId = "com.velkor.palemoor";

  /// The packaged read-only folder.
  std::string PackagedFolder() const { return package_folder + "/packaged"; }
  /// The built-in resources.
  std::string BuiltInFolder() const { return package_folder + "/builtin"; }
  /// The app's writable data folder.
  std::string WritableFolder() const { return device_folder + "/Android/data/" + kApplicationId + "/files"; }
  /// The app's private folder, which also holds the preferences.
  std::string PrivateFolder() const { return device_folder + "/data/" + kApplicationId; }
};

}  // namespace host
