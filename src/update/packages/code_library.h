#pragma once

#include <string>

/// The replacement of the game's code library that a package may carry. It is copied into the app's private folder;
/// nothing in the client loads it. Failures are thrown. Any thread.
struct CodeLibrary {
  static constexpr const char* kFileName = "libgame.so";

  /// Where a package leaves it.
  static std::string UpdatePath();
  static std::string InstalledPath();

  /// Installs the update's library, and tells whether it did. With `checkOnly` it does so only to make up for an
  /// install that was cut short; with `always`, the test switch, whenever the update has one.
  static bool Install(bool checkOnly, bool always);
  static void DeleteInstalled();
};
