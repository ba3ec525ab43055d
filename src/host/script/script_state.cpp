/*
 * Owns the core of one Lua state and loads, runs and steps scripts on it. Lua values leave the
 * stack as handles through `Pop`, and prelude functions are fetched the same way by `Helper`. The
 * constructor keeps three of those for repeated use and enters the state in a list held by the
 * `World`, whose last entry is `Current`. The destructor leaves that list before it closes the
 * core.
 */
#include "host/script/script_state.h"

#include "host/base/type_registry.h"
#include "host/base/world.h"
#include "host/script/binder.h"
#include "host/script/lua_values.h"

namespace host {
namespace {

struct OpenStates {
  std::vector<ScriptState*> states;
};

/// Takes the top value off the stack, as a handle.
template <class Handle>
Handle Pop(ScriptCore& core) {
  // The index from `lua_gettop` is absolute, so unlike -1 it still names this value if reading
  // pushes others.
  lua_State* const lua = core.Thread();
  Handle handle = Read<Handle>(LuaInput(core, lua, lua_gettop(lua)));
  lua_pop(lua, 1);
  return handle;
}

}  // namespace

// `core_` is declared ahead of the three handles and so is built first, which `Helper` relies on.
ScriptState::ScriptState(std::shared_ptr<ScriptLoader> loader)
    : core_(std::make_shared<ScriptCore>(std::move(loader))),
      call_global_(Helper("call_global")),
      step_routines_(Helper("step_routines")),
      collect_(Helper("collect")) {
  World::Get<OpenStates>().states.push_back(this);
}

ScriptState::~ScriptState() {
  // Erasing by pointer lets states close in any order; `Current` then falls back to the newest one
  // left.
  if (OpenStates* open = World::Find<OpenStates>()) std::erase(open->states, this);
  core_->Close();
}

ScriptState* ScriptState::Current() {
  const auto& states = World::Get<OpenStates>().states;
  return states.empty() ? nullptr : states.back();
}

void ScriptState::OpenLibrary(std::string_view name, Opener open, bool global) {
  CallWithOpener("open_library", name, open, global);
}

void ScriptState::PreloadLibrary(std::string_view name, Opener open) {
  CallWithOpener("preload_library", name, open, false);
}

// Wraps the C function as a Lua function, so that the helper receives it as an ordinary argument
// after the name.
void ScriptState::CallWithOpener(const char* helper, std::string_view name, Opener open, bool flag) {
  lua_pushcfunction(Raw(), open);
  const auto opener = Pop<ScriptFunction>(*core_);
  Helper(helper).Call(name, opener, flag);
}

void ScriptState::BindTypes() {
  for (const auto& type : TypeRegistry::Current().All()) core_->GetBinder().DefineClass(*type);
  Helper("define_routines").Call();
}

void ScriptState::RunFile(const std::string& file_name) {
  const std::optional<std::string> source = core_->Loader().ReadFile(file_name);
  if (!source) throw ScriptError(fmt::format("cannot open {}: no such script", file_name), "");
  Run(*source, file_name);
}

ScriptFunction ScriptState::Compile(std::string_view source, std::string_view chunk_name) {
  ScriptCore::Load(Raw(), source, chunk_name);
  return Pop<ScriptFunction>(*core_);
}

ScriptTable ScriptState::Globals() const {
  // The globals sit at a pseudo-index, not on the stack, so they are pushed first for `Pop` to
  // take.
  lua_pushvalue(Raw(), LUA_GLOBALSINDEX);
  return Pop<ScriptTable>(*core_);
}

ScriptFunction ScriptState::FindFunction(std::string_view name) const {
  return Helper("find_function").Call<ScriptFunction>(name);
}

void ScriptState::StepRoutines() { step_routines_.Call(); }

void ScriptState::StepGarbageCollector() { collect_.Call("step"); }

void ScriptState::CollectGarbage() { collect_.Call("collect"); }

int ScriptState::HeldReferences() const {
  // Must match the number of handle members that the constructor fills: with 5 references in the
  // core, 2 belong to others.
  constexpr int kOwnHandles = 3;
  return core_->ReferenceCount() - kOwnHandles;
}

lua_State* ScriptState::Raw() const { return core_->Thread(); }

ScriptFunction ScriptState::Helper(const char* name) const {
  ScriptCore::PushHelper(Raw(), name);
  return Pop<ScriptFunction>(*core_);
}

}  // namespace host
