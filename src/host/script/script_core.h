#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include <lua.hpp>

#include "host/base/input.h"
#include "host/script/script_handles.h"
#include "host/script/script_loader.h"

// The inside of a script state. Only this folder's sources include it.
namespace host {

class Binder;
class ScriptCore;

/// One reference in the state's registry, shared by every handle to that function or table.
class ScriptReference final : public Object {
 public:
  ScriptReference(std::shared_ptr<ScriptCore> core, lua_State* lua, int index);
  ~ScriptReference() override;

  void Push(lua_State* lua) const { lua_rawgeti(lua, LUA_REGISTRYINDEX, slot_); }

  const std::shared_ptr<ScriptCore> core;
  const bool is_function;

 private:
  const void* address_;
  int slot_;
};

/// The Lua state proper. Handles share it, so that they can tell when it has been closed.
class ScriptCore : public std::enable_shared_from_this<ScriptCore> {
 public:
  /// For the length of a call from a script: calls back into the state use the thread that made it.
  class Entered {
   public:
    Entered(ScriptCore& core, lua_State* lua) : core_(core), outer_(std::exchange(core.thread_, lua)) {}
    ~Entered() { core_.thread_ = outer_; }

   private:
    ScriptCore& core_;
    lua_State* outer_;
  };

  explicit ScriptCore(std::shared_ptr<ScriptLoader> loader);
  ~ScriptCore();

  static ScriptCore& Of(lua_State* lua);

  bool IsOpen() const { return open_; }
  /// Waits for the calls in progress to return.
  void Close();

  /// The thread whose stack C++ may use now.
  lua_State* Thread() const { return thread_; }
  ScriptLoader& Loader() const { return *loader_; }
  Binder& GetBinder() const { return *binder_; }

  std::shared_ptr<ScriptReference> ReferenceTo(lua_State* lua, int index);
  int ReferenceCount() const { return static_cast<int>(references_.size()); }

  /// Pushes one of the functions that the prelude returned.
  static void PushHelper(lua_State* lua, const char* name);

  /// A protected call of what `push` pushes: a function, then its arguments. Throws `ScriptError`.
  void Call(FunctionRef<void(lua_State*, Output&)> push, detail::Reader result);

  /// Pushes the compiled source. Throws `ScriptError`.
  static void Load(lua_State* lua, std::string_view source, std::string_view chunk_name);

 private:
  friend class ScriptReference;

  static int RecordTrace(lua_State* lua);
  void RunPrelude();
  void CloseIfIdle();

  std::shared_ptr<ScriptLoader> loader_;
  std::unique_ptr<Binder> binder_;
  lua_State* main_;
  lua_State* thread_;
  int error_handler_ = LUA_NOREF;
  int depth_ = 0;
  bool open_ = true;
  std::string last_trace_;
  std::unordered_map<const void*, std::weak_ptr<ScriptReference>> references_;
};

/// Pushes the message, after the place of the script that made the call.
void PushError(lua_State* lua, std::string_view message);

/// Makes a C function of `kBody`: what it throws becomes a Lua error, raised once C++ has unwound.
template <int (*kBody)(ScriptCore&, lua_State*)>
int Native(lua_State* lua) {
  try {
    ScriptCore& core = ScriptCore::Of(lua);
    const ScriptCore::Entered entered(core, lua);
    return kBody(core, lua);
  } catch (const std::exception& error) {
    PushError(lua, error.what());
  }
  return lua_error(lua);
}

}  // namespace host
