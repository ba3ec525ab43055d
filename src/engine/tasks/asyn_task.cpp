/*
 * Runs a job's body on the worker pool and reports its end through one atomic flag, which a
 * waiting routine polls each frame.
 */
#include "engine/tasks/asyn_task.h"

#include "host/base/log.h"

namespace ZephonEngine {
namespace {

host::Routine Poll(std::shared_ptr<const AsynTask> job) {
  while (!job->IsDone()) co_yield host::NextFrame{};
}

}  // namespace

void AsynTask::Run() {
  if (!IsDone()) return;
  std::shared_ptr<AsynTask> self = host::Share(this);
  // Must precede the queuing: a fast worker could otherwise set true first and have it
  // overwritten, and the job would never look done.
  SetIsDone(false);
  m_Job = host::WorkerPool::Queue([self = std::move(self)] {
    host::LogExceptions([&] { self->ThreadFunc(); });
    self->SetIsDone(true);
  });
}

bool AsynTask::Withdraw() {
  // The queued closure may hold the last share, and the flag is still to be set after it goes.
  const auto keep_alive = weak_from_this().lock();
  if (!host::WorkerPool::Withdraw(m_Job)) return false;
  SetIsDone(true);
  return true;
}

host::Routine AsynTask::UntilDone() const { return Poll(host::Share(this)); }

void AsynTask::ThreadFunc() { throw std::logic_error("ThreadFunc of AsynTask Not Implement!"); }

}  // namespace ZephonEngine
