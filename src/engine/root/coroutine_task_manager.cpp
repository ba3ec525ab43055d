/*
 * Hands routines to the host component, which steps them.
 */
#include "engine/root/coroutine_task_manager.h"

namespace ZephonEngine {

CoroutineTaskManager::CoroutineTaskManager(host::Component* behaviour) : m_Behaviour(behaviour) {
  if (!m_Behaviour) throw std::invalid_argument("CoroutineTaskManager needs a host component");
}

host::RoutineHandle CoroutineTaskManager::CoroutineTask(host::Routine routine) {
  // The reference turns null once the component is destroyed; the caller then gets an empty
  // handle.
  if (!routine || !m_Behaviour) return {};
  return m_Behaviour->StartRoutine(std::move(routine));
}

}  // namespace ZephonEngine
