#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace host {

/// One background thread of its owner's, which runs jobs one after another. Unlike the pool's, its jobs can be stopped
/// and waited for, so they may use the owner; they answer through `MainThread::Post`. Main thread only.
///
/// What a job throws is logged. A job is let go of on the worker's thread, and one that can take long must watch its
/// token.
class SerialWorker {
 public:
  using Job = std::function<void(std::stop_token)>;

  ~SerialWorker() { Stop(); }

  void Queue(Job job);

  /// Drops the waiting jobs, asks the running one to stop, and waits for it. More may be queued afterwards.
  void Stop();

 private:
  void Work(std::stop_token stop);

  std::mutex mutex_;
  std::condition_variable_any wake_;
  std::deque<Job> waiting_;
  std::jthread thread_;
};

/// Sleeps that long in real time. False, at once, when asked to stop. Any thread.
bool SleepUnlessStopped(std::chrono::milliseconds duration, std::stop_token stop);

}  // namespace host
