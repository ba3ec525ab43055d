#pragma once

#include "host/base/object.h"

namespace ZephonEngine {

class EngineSystem;

/// The base of the managers that the engine root owns, each through a `std::shared_ptr`. Main thread only.
class BaseManager : public host::Object {
 public:
  /// The root calls it once, right after it has stored the manager.
  virtual void Init(EngineSystem& system);

  /// Throws `host::MissingObjectError` when the manager has outlived its root.
  EngineSystem& Engine() const;

 private:
  host::Ref<EngineSystem> m_EngineSystem;
};

}  // namespace ZephonEngine
