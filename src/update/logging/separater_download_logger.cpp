/*
 * Wraps a line in a colour tag and writes it to the engine log under the type that matches its
 * level.
 */
#include "update/logging/separater_download_logger.h"

#include "host/base/log.h"

void SeparaterDownloadLogger::LogWithColor(std::string_view log, std::string_view color, bool debug, LogLevel level) {
  if (!debug) return;
  const auto write = [&](host::LogType type, std::string_view default_color) {
    // An empty `color` takes the level's default, so a WARNING without one is shown in ffa500ff.
    host::Log::Write({type, fmt::format("<color=#{}>{}</color>", color.empty() ? default_color : color, log)});
  };
  switch (level) {
    case LogLevel::LOG:
      return write(host::LogType::Log, "008000ff");
    case LogLevel::WARNING:
      return write(host::LogType::Warning, "ffa500ff");
    case LogLevel::ERROR:
      return write(host::LogType::Error, "800080ff");
  }
}
