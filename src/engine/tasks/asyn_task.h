#pragma once

#include <atomic>

#include "engine/tasks/task.h"
#include "host/base/routine.h"
#include "host/io/worker_pool.h"

namespace ZephonEngine {

/// A job whose body runs on the worker pool, which keeps it alive meanwhile. Call it on the main thread.
///
/// The body touches no engine object: it may well outlast a restart. It leaves its results in plain fields, which the
/// main thread reads once it has seen `IsDone`.
class AsynTask : public Task {
 public:
  /// Also true before the first run.
  bool IsDone() const { return m_isDone.load(std::memory_order_acquire); }
  void SetIsDone(bool done) { m_isDone.store(done, std::memory_order_release); }

  /// Queues the body, unless it is queued or running already. What it throws is logged.
  void Run() override;

  /// Takes the job back if it has not started: it is then done without having run. Tells whether it did.
  bool Withdraw();

  /// For a routine to yield: waits, a frame at a time, until the job is done. It does not wait if it is done already.
  host::Routine UntilDone() const;

 protected:
  virtual void ThreadFunc();

 private:
  std::atomic<bool> m_isDone{true};
  host::JobId m_Job = host::JobId::None;
};

/// Makes a job and runs it.
template <std::derived_from<AsynTask> Job, class... Args>
std::shared_ptr<Job> StartJob(Args&&... args) {
  auto job = std::make_shared<Job>(std::forward<Args>(args)...);
  job->Run();
  return job;
}

}  // namespace ZephonEngine
