/*
 * Passes each entry to the sink at once, on the writing thread, and then to the `Written` event on
 * the main thread. A main-thread entry is announced directly; a worker's is posted through
 * `MainThread`, with repeats of the latest one folded into a count. One mutex guards the sink and
 * the posted line, and is never held while handlers run, since they may log themselves.
 */
#include "host/base/log.h"

#include <cstdio>

#include "host/base/main_thread.h"
#include "host/base/world.h"

namespace host {
namespace {

// Line A is raised at depth 0 and a line B from its handler at depth 1. A line C written while B
// is handled reaches the sink but is not raised.
constexpr int kMaxAnnounceDepth = 2;

void PrintLine(const LogEntry& entry) {
  std::string line = entry.type == LogType::Log ? "" : fmt::format("{}: ", ToString(entry.type));
  line.append(entry.message).push_back('\n');
  if (!entry.stack_trace.empty()) line.append(entry.stack_trace).push_back('\n');
  std::fwrite(line.data(), 1, line.size(), stdout);
  std::fflush(stdout);
}

/// A worker's line on its way to the main thread. Repeats of it are only counted, so that a worker which writes one
/// line for every block of a large file does not fill the memory while the main thread is busy.
struct PostedLine {
  bool Repeats(const LogEntry& other) const {
    return entry.type == other.type && entry.message == other.message && entry.stack_trace == other.stack_trace;
  }

  const LogEntry entry;
  /// 0 once the main thread has taken it.
  int count = 1;
};

/// Under the log's lock.
struct LatestPostedLine {
  std::shared_ptr<PostedLine> line;
};

}  // namespace

std::string_view ToString(LogType type) {
  switch (type) {
    case LogType::Error:
      return "Error";
    case LogType::Assert:
      return "Assert";
    case LogType::Warning:
      return "Warning";
    case LogType::Exception:
      return "Exception";
    case LogType::Log:
      break;
  }
  return "Log";
}

template <class Channel>
void LogWriter<Channel>::Exception(const std::exception& exception) {
  if (!Channel::Enabled()) return;
  const auto* traced = dynamic_cast<const TracedError*>(&exception);
  Log::Write({LogType::Exception, exception.what(), traced ? traced->StackTrace() : ""});
}

template <class Channel>
void LogWriter<Channel>::Format(LogType type, fmt::string_view format, fmt::format_args args) {
  if (Channel::Enabled()) Log::Write({type, fmt::vformat(format, args), ""});
}

// The member templates are defined in this source file, so both channels must be instantiated here
// for other files to link.
template class LogWriter<Log>;
template class LogWriter<SharedLog>;

Log::Log() : sink_(PrintLine) {}

void Log::Write(LogEntry entry) {
  Log& log = World::Get<Log>();
  {
    // The mutex is not recursive, so the sink must not log or replace itself.
    const std::lock_guard lock(log.mutex_);
    log.sink_(entry);
  }
  if (MainThread::IsCurrent()) return log.Announce(entry);

  std::shared_ptr<PostedLine>& latest = World::Get<LatestPostedLine>().line;
  const std::lock_guard lock(log.mutex_);
  // A count of 0 means that the main thread has already taken the line, so a repeat needs a new
  // post. Only the latest line is compared: A, A, A posts once with a count of 3, but A, B, A
  // posts three times.
  if (latest && latest->count > 0 && latest->Repeats(entry)) {
    ++latest->count;
    return;
  }
  latest = std::make_shared<PostedLine>(std::move(entry));
  // Posted under the log's lock, so that workers' lines are queued in the order they were
  // recorded.
  MainThread::Post([&log, line = latest] {
    std::unique_lock taking(log.mutex_);
    const int count = std::exchange(line->count, 0);
    // The entry is const, so the loop can read it without the lock.
    taking.unlock();
    for (int i = 0; i < count; ++i) log.Announce(line->entry);
  });
}

void Log::SetSink(Sink sink) {
  Log& log = World::Get<Log>();
  const std::lock_guard lock(log.mutex_);
  log.sink_ = std::move(sink);
}

Event<const LogEntry&>& Log::Written() { return World::Get<Log>().written_; }

void Log::Announce(const LogEntry& entry) {
  if (announce_depth_ == kMaxAnnounceDepth) return;
  ++announce_depth_;
  // Stops a handler's exception here, so the depth is still lowered afterwards.
  LogExceptions([&] { written_.Raise(entry); });
  --announce_depth_;
}

bool SharedLog::Enabled() { return World::Get<SharedLog>().enabled_; }

void SharedLog::SetEnabled(bool enabled) { World::Get<SharedLog>().enabled_ = enabled; }

}  // namespace host
