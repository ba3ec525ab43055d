#pragma once

#include <memory>

#include "host/scene/component.h"
#include "host/script/script_state.h"

namespace host {

/// Gives a script state its frames: the globals `Update`, `LateUpdate` and `FixedUpdate` where they exist, the script
/// routines, and one step of the garbage collector. It does not own the state. Main thread only.
class ScriptLooper final : public Component {
 public:
  void SetState(const std::shared_ptr<ScriptState>& state) { state_ = state; }

 private:
  void FixedUpdate() override;
  void Update() override;
  void LateUpdate() override;

  std::weak_ptr<ScriptState> state_;
};

}  // namespace host
