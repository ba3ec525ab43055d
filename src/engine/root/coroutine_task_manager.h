#pragma once

#include "engine/root/base_manager.h"
#include "host/scene/component.h"

namespace ZephonEngine {

/// Runs routines on the engine's host component, so that they all stop when a restart destroys it. Main thread only.
class CoroutineTaskManager final : public BaseManager {
 public:
  /// Throws `std::invalid_argument` without a host.
  explicit CoroutineTaskManager(host::Component* behaviour);

  /// Runs the routine's first step now. An empty routine is ignored, and so is any once the host is gone.
  host::RoutineHandle CoroutineTask(host::Routine routine);
  void CancelTask(host::RoutineHandle routine) { routine.Stop(); }

 private:
  host::Ref<host::Component> m_Behaviour;
};

}  // namespace ZephonEngine
