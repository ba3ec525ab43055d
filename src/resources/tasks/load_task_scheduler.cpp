/*
 * Decides by priority which task runs. A new request runs beside the others, becomes current,
 * waits in the list, or pauses or replaces a task. When the current task ends, its event leads to
 * FinishTask, which starts the next waiting one.
 */
#include "resources/tasks/load_task_scheduler.h"

#include "engine/root/engine_system.h"

namespace ZephonEngine {

void LoadTaskScheduler::Schedule(std::shared_ptr<LoadAssetTask> task, EngineEventHandler finishCallback,
                                 EngineEventHandler processCallback) {
  // A task that a restart has stopped would stay current for ever.
  if (m_Root.Get() != &EngineSystem::Current()) Shutdown();
  m_Root = EngineSystem::Current();

  task->FinishedEvent.Add(host::Guarded(this, &LoadTaskScheduler::FinishTask));
  // A handler may cancel the task itself. Those that are cancelled here have left by the time they say so.
  task->CanceledEvent.Add(host::Guarded(this, &LoadTaskScheduler::FinishTask));
  task->FinishedEvent.Add(std::move(finishCallback));
  task->ProcessEvent.Add(std::move(processCallback));

  Entry entry{task, task->LoadData()->priority, task->LoadData()->uniqueId};
  if (entry.priority == LoadPriority::Permanent) {
    task->Run();
    m_LoadAssetTaskList.push_back(std::move(entry));
  } else if (!m_currentTask.task) {
    MakeCurrent(std::move(entry));
  } else if (entry.priority == LoadPriority::Default) {
    m_LoadAssetTaskList.push_back(std::move(entry));
  } else if (entry.priority == LoadPriority::High) {
    ScheduleHigh(std::move(entry));
  }
}

void LoadTaskScheduler::ScheduleHigh(Entry entry) {
  if (m_currentTask.priority == LoadPriority::Default) {
    m_currentTask.task->Pause();
    // At the front, the paused task resumes before other default ones.
    m_LoadAssetTaskList.push_front(std::move(m_currentTask));
    return MakeCurrent(std::move(entry));
  }
  if (m_currentTask.priority != LoadPriority::High) return;
  if (entry.Replaces(m_currentTask)) {
    const Entry replaced = std::move(m_currentTask);
    // The successor is current before the old task is cancelled, so FinishTask sees a task that is
    // not current and starts no other.
    MakeCurrent(std::move(entry));
    return replaced.task->CancelNow();
  }

  auto place = m_LoadAssetTaskList.begin();
  for (; place != m_LoadAssetTaskList.end() && place->priority == LoadPriority::High; ++place) {
    // The replacement takes over the place in the queue. An id of 0 never replaces.
    if (entry.Replaces(*place)) return std::exchange(*place, std::move(entry)).task->CancelNow();
  }
  // Behind the waiting high ones: H1, H2, D1 becomes H1, H2, H3, D1.
  m_LoadAssetTaskList.insert(place, std::move(entry));
}

void LoadTaskScheduler::MakeCurrent(Entry entry) {
  m_currentTask = std::move(entry);
  m_currentTask.task->Paused() ? m_currentTask.task->Continue() : m_currentTask.task->Run();
}

void LoadTaskScheduler::FinishTask(const host::Object* task) {
  if (task != m_currentTask.task.get()) {
    m_LoadAssetTaskList.remove_if([&](const Entry& entry) { return entry.task.get() == task; });
    return;
  }
  m_currentTask = {};
  // Permanent tasks in the list are already running, so they are passed over.
  const auto next = std::ranges::find_if(m_LoadAssetTaskList,
                                         [](const Entry& entry) { return entry.priority != LoadPriority::Permanent; });
  if (next == m_LoadAssetTaskList.end()) return;
  Entry entry = std::move(*next);
  m_LoadAssetTaskList.erase(next);
  MakeCurrent(std::move(entry));
}

// They all leave before the first hears of it, because a handler may add a request.
void LoadTaskScheduler::CancelTasks(LoadPriority keepPriority) {
  std::list<Entry> cancelled;
  if (m_currentTask.task && m_currentTask.priority < keepPriority)
    cancelled.push_back(std::exchange(m_currentTask, {}));
  for (auto entry = m_LoadAssetTaskList.begin(); entry != m_LoadAssetTaskList.end();) {
    // Step on before the splice; afterwards the visited node belongs to `cancelled`, and the loop
    // would go on in that list.
    const auto visited = entry++;
    if (visited->priority < keepPriority) cancelled.splice(cancelled.end(), m_LoadAssetTaskList, visited);
  }
  for (const Entry& entry : cancelled) entry.task->CancelNow();
}

// The tasks are dropped, not cancelled, so no CanceledEvent is raised from here.
void LoadTaskScheduler::Shutdown() {
  m_currentTask = {};
  m_LoadAssetTaskList.clear();
}

}  // namespace ZephonEngine
