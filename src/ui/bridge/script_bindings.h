#pragma once

#include <memory>
#include <vector>

#include "host/scene/component.h"
#include "host/script/script_handles.h"

namespace ZephonEngine {

/// The script functions that are bound to one object, each held once. Listeners only borrow them, so one that is still
/// added when they have been released does nothing. Main thread only.
class BoundFunctions {
 public:
  class Borrowed {
   public:
    explicit operator bool() const { return !function_.expired(); }

    template <class... Args>
    void operator()(const Args&... args) const {
      if (const auto function = function_.lock()) function->Call(args...);
    }

   private:
    friend class BoundFunctions;
    std::weak_ptr<const host::ScriptFunction> function_;
  };

  /// None is not recorded.
  Borrowed Record(const host::ScriptFunction& function);
  void ReleaseAll() { functions_.clear(); }

 private:
  std::vector<std::shared_ptr<const host::ScriptFunction>> functions_;
};

/// What the two bridges have recorded for an object. It is kept on that object, so that a screen which is destroyed
/// without being unbound leaks nothing. Main thread only.
class ScriptBindings final : public host::Component {
 public:
  BoundFunctions listeners;
  BoundFunctions triggers;
  /// Whether a click on its button may make a sound.
  bool canPostEvent = false;
};

}  // namespace ZephonEngine
