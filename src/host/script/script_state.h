#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "host/script/script_handles.h"
#include "host/script/script_loader.h"

struct lua_State;

namespace host {

class ScriptCore;

/// A Lua state with the standard libraries, `print` on the engine log and `require` through a loader. Destroying it
/// closes the state, at once or, from inside one of its own calls, when that call returns. Main thread only.
class ScriptState {
 public:
  using Opener = int (*)(lua_State*);

  explicit ScriptState(std::shared_ptr<ScriptLoader> loader = std::make_shared<ScriptLoader>());
  ScriptState(const ScriptState&) = delete;
  ScriptState& operator=(const ScriptState&) = delete;
  ~ScriptState();

  /// The newest open state; null while no scripts run.
  static ScriptState* Current();

  /// Opens a native library now, as a loaded module and, when `global` is set, as a global of the same name.
  void OpenLibrary(std::string_view name, Opener open, bool global);
  /// Has `require` open a native library when a script first asks for it.
  void PreloadLibrary(std::string_view name, Opener open);

  /// Gives the scripts every registered class and enumeration, and the routines that wait.
  void BindTypes();

  /// Runs source text and reads its first result. Throws `ScriptError`.
  template <class Result = void>
  Result Run(std::string_view source, std::string_view chunk_name = "chunk") {
    return Compile(source, chunk_name).Call<Result>();
  }
  /// Runs a script that the loader finds. Throws `ScriptError`, also when it finds none.
  void RunFile(const std::string& file_name);
  ScriptFunction Compile(std::string_view source, std::string_view chunk_name);

  ScriptTable Globals() const;
  /// The global function of that name; none when the global is missing or is something else.
  ScriptFunction FindFunction(std::string_view name) const;

  /// Calls the global function of that name, if there is one. Throws `ScriptError`.
  template <class... Args>
  void CallGlobal(std::string_view name, const Args&... args) const {
    call_global_.Call(name, args...);
  }

  /// Resumes the script routines whose waits are over. The looper calls it.
  void StepRoutines();
  void StepGarbageCollector();
  void CollectGarbage();

  /// How many functions and tables C++ holds handles to.
  int HeldReferences() const;

  /// For code that must speak the C interface itself.
  lua_State* Raw() const;

 private:
  ScriptFunction Helper(const char* name) const;
  void CallWithOpener(const char* helper, std::string_view name, Opener open, bool flag);

  std::shared_ptr<ScriptCore> core_;
  // Kept because they are called in every frame.
  ScriptFunction call_global_;
  ScriptFunction step_routines_;
  ScriptFunction collect_;
};

}  // namespace host
