/*
 * Steps a task's body through `Drive`, a wrapping routine that the engine's task manager runs.
 * Before each step it checks the root, then a cancel request, then the pause, so a paused task can
 * still be cancelled.
 */
#include "engine/tasks/coroutine_task.h"

#include "engine/root/engine_system.h"
#include "host/base/log.h"

namespace ZephonEngine {

void CoroutineTask::Run() {
  if (!Ready()) return;
  EngineSystem& root = EngineSystem::Current();
  m_coroutine = root.CoroutineTaskManager().CoroutineTask(Drive(host::Share(this), CoroutineMethod(), root));
  m_Status = Status::Running;
}

void CoroutineTask::Pause() {
  if (Running()) m_Status = Status::Paused;
}

void CoroutineTask::Continue() {
  if (Paused()) m_Status = Status::Running;
}

void CoroutineTask::CancelNow() {
  // Stopping the driver may release the last share in the task, and `OnCanceled` still has to run
  // on it.
  const auto keep_alive = weak_from_this().lock();
  m_Status = Status::Finished;
  std::exchange(m_coroutine, {}).Stop();
  OnCanceled();
}

void CoroutineTask::ResetStatus() {
  if (UnderWay()) return;
  m_Status = Status::Ready;
  m_NeedCanceled = false;
}

host::Routine CoroutineTask::CoroutineMethod() {
  throw std::logic_error("CoroutineMethod of CoroutineTask Not Implement!");
}

host::Routine CoroutineTask::Drive(std::shared_ptr<CoroutineTask> task, host::Routine method,
                                   host::Ref<EngineSystem> root) {
  // As a local, the body is destroyed before the task that it belongs to.
  host::Routine body = std::move(method);
  // The manager runs this first step inside `Run`, before the handle is stored. Yielding here lets
  // `Run` finish, so that `driver` below is the real handle.
  co_yield host::NextFrame{};

  const host::RoutineHandle driver = task->m_coroutine;
  // After a restart the loop ends without calling a hook, even if a new root already exists.
  while (root && root.Get() == EngineSystem::Instance()) {
    if (task->m_NeedCanceled) {
      task->End();
      task->OnCanceled();
      co_return;
    }
    if (task->Paused()) {
      co_yield host::NextFrame{};
      continue;
    }
    bool goes_on = false;
    // If the step throws, `goes_on` stays false and the task ends as finished.
    host::LogExceptions([&] { goes_on = body.Step(); });
    // The step may have called `CancelNow`, which has already set the status and called
    // `OnCanceled`. Going on would report a second end.
    if (!driver.IsRunning()) co_return;
    if (!goes_on) {
      task->End();
      task->OnFinished();
      co_return;
    }
    // Passes on whatever the body itself waits for.
    co_yield body.Waiting();
  }
}

// Comes before the hook, which may reset the task and run it again.
void CoroutineTask::End() {
  m_Status = Status::Finished;
  m_coroutine = {};
}

}  // namespace ZephonEngine
