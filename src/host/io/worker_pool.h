#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

namespace host {

/// Names one queued job, for withdrawing it. `None` names nothing.
enum class JobId : std::uint64_t { None };

/// Background threads that take jobs first in, first out. All of them start with the first job, so that how many there
/// are never depends on how jobs happened to arrive. Any thread may call it.
///
/// The pool owns a job until it has run, and lets go of it on the main thread, so a job may capture what only that
/// thread may destroy. What a job throws is logged. A job that can take long must watch `World::StopToken()`: the end
/// of the world drops the waiting jobs, but waits for the running ones.
class WorkerPool {
 public:
  static constexpr int kThreads = 15;

  static JobId Queue(std::function<void()> job);

  /// True when the job was still waiting: it will never run.
  static bool Withdraw(JobId id);

  /// From 1 on the pool's threads, 0 on any other.
  static int ThreadNumber();

  void Shutdown();

 private:
  using Jobs = std::map<JobId, std::function<void()>>;

  void Work();
  /// Blocks until there is a job. Empty once the pool has been shut down.
  std::function<void()> Take();

  std::mutex mutex_;
  std::condition_variable wake_;
  Jobs waiting_;
  std::vector<std::thread> threads_;
  std::uint64_t last_id_ = 0;
  bool stopped_ = false;
};

}  // namespace host
