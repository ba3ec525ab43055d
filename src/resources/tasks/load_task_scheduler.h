#pragma once

#include <list>
#include <memory>

#include "resources/tasks/load_task.h"

namespace ZephonEngine {

class EngineSystem;

/// The base of the two task pools: by the priorities of their requests it decides which task runs, waits, is paused or
/// is replaced. One task is current at a time, and permanent ones run beside it. Main thread only.
class LoadTaskScheduler : public host::Object {
 public:
  /// Cancels every task below that priority. No successor is started.
  void CancelTasks(LoadPriority keepPriority);

  /// Lets go of the tasks while everything that they hold still stands.
  void Shutdown();

 protected:
  /// `task` has been initialised. Its `finishCallback` runs after the next task has been started. While another is
  /// current, a task of no known priority is dropped.
  void Schedule(std::shared_ptr<LoadAssetTask> task, EngineEventHandler finishCallback,
                EngineEventHandler processCallback);

 private:
  /// The priority and the id as they were when it came: a script may change its request afterwards.
  struct Entry {
    bool Replaces(const Entry& other) const { return id != 0 && id == other.id; }

    std::shared_ptr<LoadAssetTask> task;
    LoadPriority priority = LoadPriority::Default;
    int id = 0;
  };

  void ScheduleHigh(Entry entry);
  void MakeCurrent(Entry entry);
  void FinishTask(const host::Object* task);

  /// Waiting tasks, the high ones first, and running permanent ones.
  std::list<Entry> m_LoadAssetTaskList;
  Entry m_currentTask;
  /// The root that the tasks run on.
  host::Ref<EngineSystem> m_Root;
};

}  // namespace ZephonEngine
