#pragma once

#include <string_view>

/// The coloured lines that the extra-package downloader and its utilities write to the engine log. Any thread.
struct SeparaterDownloadLogger {
  enum class LogLevel { LOG, WARNING, ERROR };

  /// Writes nothing unless `debug` is set. `color` is "rrggbbaa", or empty for the level's own.
  static void LogWithColor(std::string_view log, std::string_view color = "", bool debug = true,
                           LogLevel level = LogLevel::LOG);
};
