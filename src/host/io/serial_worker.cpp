/*
 * Runs queued jobs in order on one thread, which the first job starts and a stop joins, so that a
 * job queued later starts a new one.
 */
#include "host/io/serial_worker.h"

#include "host/base/log.h"

namespace host {

void SerialWorker::Queue(Job job) {
  const std::lock_guard lock(mutex_);
  waiting_.push_back(std::move(job));
  if (!thread_.joinable()) thread_ = std::jthread([this](std::stop_token stop) { Work(stop); });
  wake_.notify_one();
}

void SerialWorker::Stop() {
  if (!thread_.joinable()) return;
  thread_.request_stop();
  thread_.join();
  waiting_.clear();
}

void SerialWorker::Work(std::stop_token stop) {
  std::unique_lock lock(mutex_);
  // On a stop the wait still returns true while jobs are waiting, so the token is checked as well
  // to keep them from running.
  while (wake_.wait(lock, stop, [this] { return !waiting_.empty(); }) && !stop.stop_requested()) {
    const Job job = std::move(waiting_.front());
    waiting_.pop_front();
    // Unlocked, so that more jobs can be queued while this one runs.
    lock.unlock();
    LogExceptions([&] { job(stop); });
    lock.lock();
  }
}

bool SleepUnlessStopped(std::chrono::milliseconds duration, std::stop_token stop) {
  std::mutex mutex;
  std::unique_lock lock(mutex);
  // Nothing notifies this local condition, so either the time runs out or the token ends the wait.
  std::condition_variable_any().wait_for(lock, stop, duration, [] { return false; });
  return !stop.stop_requested();
}

}  // namespace host
