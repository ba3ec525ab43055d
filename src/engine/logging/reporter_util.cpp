/*
 * Queues log entries from any thread and writes them to a file on the timer's thread, one a tick.
 * AddLog wakes the timer for the first entry of a burst; TakeEntry hands out the entries in order
 * and returns the timer to its idle period once the queue is empty. The mutex guards the queue,
 * isWrite and writeTimer, while the log path and the failure flag need no lock, since just the
 * tick's own calls touch them.
 */
#include "engine/logging/reporter_util.h"

#include <ctime>
#include <filesystem>

#include "engine/config/engine_config.h"
#include "host/base/environment.h"
#include "host/base/files.h"
#include "host/base/text.h"

namespace {

namespace fs = std::filesystem;

constexpr host::Timer::Duration kAtOnce{0};
constexpr host::Timer::Duration kBusyPeriod{20};
constexpr host::Timer::Duration kIdlePeriod{60000};
constexpr int kDaysKept = 2;
constexpr const char* kFallbackStamp = "1212_0000";

/// The local time as "MMdd_HHmm"; none when the system cannot tell it.
std::optional<std::string> LocalStamp() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  if (!localtime_r(&now, &local)) return std::nullopt;
  // tm_mon counts from 0, hence the 1: 14 March, 09:05 gives "0314_0905".
  return fmt::format("{:02}{:02}_{:02}{:02}", local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min);
}

std::optional<int> DayOfLogFile(const fs::path& file) {
  // A named string, because the parts are views into it. "logs_0314_0905.txt" gives 314, and
  // "logs.txt" gives none for want of a second part.
  const std::string name = file.filename();
  const std::vector<std::string_view> parts = host::Split(name, '_');
  if (!name.ends_with(".txt") || parts.size() < 2 || parts[0] != "logs") return std::nullopt;
  return host::ParseInt(parts[1]);
}

}  // namespace

ReporterUtil::ReporterUtil()
    : persistentDataPath(host::Environment::Current().WritableFolder()),
      writeTimer(std::make_unique<host::Timer>([this] { CheckWriteStatus(); })) {
  // Started here and not in the initializer, so that writeTimer is set before a tick can run.
  writeTimer->Change(kAtOnce, kIdlePeriod);
}

std::string ReporterUtil::EntryText(const host::LogEntry& entry) {
  return fmt::format("{}\n{}\n{}", host::ToString(entry.type), entry.message, entry.stack_trace);
}

void ReporterUtil::AddLog(std::string logInfo) {
  const std::lock_guard lock(mutex);
  if (!writeTimer) return;
  queue.push_back(std::move(logInfo));
  // Just the first entry of a burst reschedules the timer; later ones find isWrite set and leave
  // its period alone.
  if (!std::exchange(isWrite, true)) writeTimer->Change(kAtOnce, kBusyPeriod);
}

void ReporterUtil::Release() {
  std::unique_ptr<host::Timer> timer;  // Outlives the lock, which the tick that it waits for may need.
  const std::lock_guard lock(mutex);
  timer = std::move(writeTimer);
  // A tick that was waiting for the lock now leaves TakeEntry at its first check, before it could
  // use the timer that was moved out.
  isWrite = false;
  queue.clear();
}

void ReporterUtil::CheckWriteStatus() {
  // The lock is free again during the write, so loggers do not wait for the disk, and the write
  // itself may log without a deadlock.
  if (const std::optional<std::string> entry = TakeEntry()) WriteLogText(*entry);
}

std::optional<std::string> ReporterUtil::TakeEntry() {
  const std::lock_guard lock(mutex);
  if (!isWrite) return std::nullopt;
  if (queue.empty()) {
    isWrite = false;
    writeTimer->Change(kAtOnce, kIdlePeriod);
    return std::nullopt;
  }
  std::string entry = std::move(queue.front());
  queue.pop_front();
  return entry;
}

void ReporterUtil::WriteLogText(const std::string& info) {
  try {
    // A wipe of the writable folder may have taken it since the last entry.
    fs::create_directories(persistentDataPath);
    // Opened and closed for each entry. One that fails is lost, as it has already left the queue.
    host::OutputFile file(GetLogPath(), host::OutputFile::Mode::Append);
    file.Write(info);
    file.Close();
    lastWriteFailed = false;
  } catch (const std::exception& failure) {
    // Said once only: the warning comes back as an entry, which would fail in its turn.
    if (!std::exchange(lastWriteFailed, true)) host::Log::Warning("Log entries are being lost: {}", failure.what());
  }
}

const std::string& ReporterUtil::GetLogPath() {
  // The path is chosen once, at the first write, and stays the same past midnight.
  if (!logSavePath.empty()) return logSavePath;
  const std::optional<std::string> stamp = LocalStamp();
  if (stamp) {
    RemoveOldFile(persistentDataPath, host::ParseInt(host::Split(*stamp, '_').front()).value());
  } else {
    AddLog(EntryText(
        {host::LogType::Error, "save log error the local time is unknown", "stackTrace is  Reporter/GetLogPath"}));
  }
  const bool release_build = ZephonEngine::EngineConfig::IsDistribution();
  logSavePath = persistentDataPath + (release_build ? "/logs.txt" : "/logs_" + stamp.value_or(kFallbackStamp) + ".txt");
  return logSavePath;
}

void ReporterUtil::RemoveOldFile(const std::string& folder, int today) {
  try {
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
      const std::optional<int> day = DayOfLogFile(entry.path());
      // With today at 314, a file of 311 goes and one of 312 stays.
      if (day && *day < today - kDaysKept && entry.is_regular_file()) fs::remove(entry.path());
    }
  } catch (const std::exception& failure) {
    host::Log::Warning("{}", failure.what());
  }
}
