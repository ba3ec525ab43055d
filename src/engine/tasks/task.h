#pragma once

#include <functional>
#include <stdexcept>

#include "host/base/event.h"
#include "host/base/object.h"

namespace ZephonEngine {

/// The engine's one kind of callback. The sender is the task that reports, or null when no task was needed.
using EngineEventHandler = std::function<void(host::Object* sender)>;
using EngineEvent = host::Event<host::Object*>;

/// The root of the per-frame tasks and the worker jobs. Make one with `std::make_shared`: while it runs it keeps itself
/// alive, so whoever starts it may let go of it.
class Task : public host::Object {
 public:
  virtual void Run() { throw std::logic_error("Run of Task Not Implement!"); }
};

}  // namespace ZephonEngine
