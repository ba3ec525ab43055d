#pragma once

#include <memory>

#include "engine/tasks/task.h"
#include "host/base/routine_scheduler.h"

namespace ZephonEngine {

class EngineSystem;

/// Long work on the main thread, cut into one step a frame. Main thread only.
///
/// A run ends in one call of `OnFinished` or `OnCanceled`, unless a restart stops it: then neither is called. An
/// exception from the body is logged and counts as its end, so that nobody waits for ever; a subclass therefore claims
/// success only in the body's last step.
class CoroutineTask : public Task {
 public:
  enum class Status { Ready, Running, Paused, Finished };

  bool Ready() const { return m_Status == Status::Ready; }
  bool Running() const { return m_Status == Status::Running; }
  bool Paused() const { return m_Status == Status::Paused; }
  /// Also true after a cancel.
  bool Finished() const { return m_Status == Status::Finished; }
  bool NeedCanceled() const { return m_NeedCanceled; }

  /// Starts a task that is Ready; its body takes its first step in the next frame. Throws `std::logic_error` when there
  /// is no engine root.
  void Run() override;
  void Pause();
  void Continue();

  /// Ends the task at its next step.
  void RequiredCancel() { m_NeedCanceled = true; }
  /// Calls `OnCanceled` before it returns, whatever the status. The body may call it.
  void CancelNow();

  /// Lets a finished task run again, and forgets a request to cancel. Does nothing to a task under way.
  void ResetStatus();

 protected:
  virtual void OnFinished() {}
  virtual void OnCanceled() {}
  /// Makes the body of one run. `this` outlives it.
  virtual host::Routine CoroutineMethod();

 private:
  static host::Routine Drive(std::shared_ptr<CoroutineTask> task, host::Routine method, host::Ref<EngineSystem> root);

  bool UnderWay() const { return Running() || Paused(); }
  void End();

  Status m_Status = Status::Ready;
  bool m_NeedCanceled = false;
  host::RoutineHandle m_coroutine;
};

}  // namespace ZephonEngine
