#pragma once

#include <memory>
#include <string_view>

#include "host/base/event.h"
#include "host/script/script_looper.h"

namespace host {

/// The base of the component that owns a game's scripts: it opens the state, runs "Main.lua", calls "Main", tells the
/// scripts of scene loads, and closes the state when it is destroyed. Main thread only.
class ScriptClient : public Component {
 public:
  /// Null before `StartScripts` and after the teardown.
  ScriptState* State() const { return state_.get(); }

 protected:
  /// An error in "Main.lua" or "Main" is logged; the state stays open and the frames go on.
  void StartScripts();

  /// Calls a global function when the scripts run and have one. An error in it is logged.
  template <class... Args>
  void CallScript(std::string_view function, const Args&... args) const {
    if (const auto state = state_) LogExceptions([&] { state->CallGlobal(function, args...); });
  }

  // The steps of the start, in order.
  virtual std::shared_ptr<ScriptLoader> InitLoader() { return std::make_shared<ScriptLoader>(); }
  virtual void OpenLibs();
  virtual void Bind() { state_->BindTypes(); }
  virtual void LoadLuaFiles() { OnLoadFinished(); }
  virtual void OnLoadFinished();
  virtual void StartMain();
  virtual void CallMain() { state_->CallGlobal("Main"); }

  /// Has `require` offer the socket library's core modules.
  void OpenLuaSocket();

  /// Calls "OnApplicationQuit" and closes the state.
  void OnDestroy() override;

 private:
  std::shared_ptr<ScriptState> state_;
  Ref<ScriptLooper> looper_;
  ScriptFunction level_loaded_;
  Subscription scene_loaded_{};
};

}  // namespace host
