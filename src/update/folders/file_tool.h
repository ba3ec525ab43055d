#pragma once

#include <string>
#include <string_view>

/// Two file operations of the updaters. Both throw `std::system_error`. Any thread.
struct FileTool {
  /// Makes the folder that would hold that file, with its parents. An empty path does nothing.
  static void CreateDirectory(const std::string& filePath);

  /// Creates or truncates the file. Its folder must exist.
  static void CreatFile(const std::string& filePath, std::string_view bytes);
};
