#pragma once

#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "host/base/log.h"
#include "host/io/timer.h"

/// Appends log entries to a file of the writable data folder, one each tick of a timer thread, so that whoever logs
/// never waits for the disk. Before its first write it deletes the log files of earlier days. Make and release it on
/// the main thread.
class ReporterUtil {
 public:
  ReporterUtil();
  ~ReporterUtil() { Release(); }

  /// The type's name, the message and the stack trace, with line breaks between them.
  static std::string EntryText(const host::LogEntry& entry);

  /// Any thread. The text is written as it stands. Ignored after `Release`.
  void AddLog(std::string logInfo);

  /// Waits for a write under way, and drops the entries still queued.
  void Release();

  /// Deletes the folder's "logs_MMdd_*.txt" whose number lies more than 2 below `today`'s. These are numbers, not days:
  /// a new month takes all of the last one's, and a new year none.
  static void RemoveOldFile(const std::string& folder, int today);

 private:
  // The timer thread's.
  void CheckWriteStatus();
  std::optional<std::string> TakeEntry();
  void WriteLogText(const std::string& info);
  const std::string& GetLogPath();

  const std::string persistentDataPath;
  std::string logSavePath;
  bool lastWriteFailed = false;

  std::mutex mutex;
  std::deque<std::string> queue;
  bool isWrite = false;
  std::unique_ptr<host::Timer> writeTimer;
};
