/*
 * Runs a file transfer on a worker and reports to a scene object by message. Start queues the job,
 * Transfer counts the bytes and spaces out the progress messages, and the result follows once
 * Transfer has returned or thrown.
 */
#include "host/device/activity_download.h"

#include "host/base/log.h"
#include "host/base/world.h"
#include "host/device/android.h"
#include "host/io/resume_download.h"

namespace host {
namespace {

using Clock = std::chrono::steady_clock;

constexpr std::chrono::milliseconds kProgressInterval(50);

void Transfer(const ActivityDownload::Order& order, std::stop_token stop) {
  std::int64_t size = 0;
  Clock::time_point next_report;
  const auto count = [&](std::int64_t bytes) {
    size += bytes;
    // The first chunk reports at once, later ones at least 50 ms apart.
    if (Clock::now() < next_report) return;
    next_report = Clock::now() + kProgressInterval;
    Android::SendMessage(order.receiver, order.progress_message, std::to_string(size));
  };
  // Counts from where the span begins: resuming at 1000, a chunk of 500 reports 1500.
  const auto start = [&](const DownloadSpan& span) { size = span.first; };
  ResumeDownload({.url = order.url, .cancel = stop}, order.path, start, count);
}

}  // namespace

void ActivityDownload::Start(Order order) {
  SerialWorker& worker = World::Get<ActivityDownload>().worker_;
  worker.Stop();
  worker.Queue([order = std::move(order)](std::stop_token stop) {
    const char* result = "true";
    try {
      Transfer(order, stop);
    } catch (const std::exception& error) {
      Log::Warning("[Android]HttpDownload of {} failed: {}", order.path, error.what());
      result = "false";
    }
    // A stopped transfer stays silent even if it ended by throwing.
    if (!stop.stop_requested()) Android::SendMessage(order.receiver, order.complete_message, result);
  });
}

}  // namespace host
