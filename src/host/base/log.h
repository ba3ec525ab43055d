#pragma once

#include <atomic>
#include <exception>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>

#include <fmt/core.h>

#include "host/base/event.h"

namespace host {

enum class LogType { Error, Assert, Warning, Log, Exception };

std::string_view ToString(LogType type);

struct LogEntry {
  LogType type;
  std::string message;
  std::string stack_trace;
};

/// An exception that knows where in the scripts it arose. The log keeps the trace apart from the message.
class TracedError : public std::runtime_error {
 public:
  TracedError(const std::string& message, std::string stack_trace)
      : std::runtime_error(message), stack_trace_(std::move(stack_trace)) {}

  const std::string& StackTrace() const { return stack_trace_; }

 private:
  std::string stack_trace_;
};

/// The writing end that both logs share. The first argument is a format; pass outside text as `"{}", text`.
template <class Channel>
class LogWriter {
 public:
  template <class... Args>
  static void Info(fmt::format_string<Args...> format, Args&&... args) {
    Format(LogType::Log, format, fmt::make_format_args(args...));
  }
  template <class... Args>
  static void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Format(LogType::Warning, format, fmt::make_format_args(args...));
  }
  template <class... Args>
  static void Error(fmt::format_string<Args...> format, Args&&... args) {
    Format(LogType::Error, format, fmt::make_format_args(args...));
  }
  static void Exception(const std::exception& exception);

 private:
  static void Format(LogType type, fmt::string_view format, fmt::format_args args);
};

/// The engine log: always written. Any thread may write to it.
class Log : public LogWriter<Log> {
 public:
  using Sink = std::function<void(const LogEntry&)>;

  Log();

  static constexpr bool Enabled() { return true; }
  static void Write(LogEntry entry);

  /// Replaces standard output as the place where lines go. The sink is called under a lock, on the thread that logs.
  static void SetSink(Sink sink);

  /// Raised on the main thread for every line: at once for its own, early in the next frame for a worker's. Lines that
  /// a handler writes are raised too, but not the lines written while those are handled, so a failing handler cannot
  /// loop.
  static Event<const LogEntry&>& Written();

 private:
  void Announce(const LogEntry& entry);

  std::mutex mutex_;
  Sink sink_;
  Event<const LogEntry&> written_;
  int announce_depth_ = 0;
};

/// The shared logger: it writes through to the engine log until a release build switches it off. Any thread.
class SharedLog : public LogWriter<SharedLog> {
 public:
  static bool Enabled();
  static void SetEnabled(bool enabled);

 private:
  std::atomic<bool> enabled_{true};
};

/// A border at which exceptions stop: runs `action`, logs what escapes it, and tells whether it ran to its end.
template <class Action>
bool LogExceptions(Action&& action) {
  try {
    action();
    return true;
  } catch (const std::exception& exception) {
    Log::Exception(exception);
    return false;
  }
}

}  // namespace host
