/*
 * Makes the hand-off helper known to the host's type registry, with `host::Component` as its base.
 */
#include "engine/tasks/task_types.h"

#include "engine/tasks/thread_cross_access_helper.h"
#include "host/base/type.h"

namespace ZephonEngine {

void RegisterTaskTypes(host::TypeRegistry& types) {
  types.Add<ThreadCrossAccessHelper, host::Component>("ZephonEngine.ThreadCrossAccessHelper");
}

}  // namespace ZephonEngine
