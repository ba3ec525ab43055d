#include "host/script/script_core.h"

#include "host/base/text.h"
#include "host/script/binder.h"
#include "host/script/lua_values.h"
#include "host/script/prelude.h"

namespace host {
namespace {

constexpr const char* kCoreKey = "host.core";
constexpr const char* kHelpersKey = "host.helpers";

/// The interpreter does not watch the C stack, so calls that go back and forth must be bounded here.
constexpr int kDeepestCall = 100;

std::string TextAt(lua_State* lua, int index) {
  std::size_t size = 0;
  const char* text = lua_tolstring(lua, index, &size);
  return text ? std::string(text, size) : fmt::format("(a {} value)", luaL_typename(lua, index));
}

int Print(ScriptCore&, lua_State* lua) {
  Log::Info("{}", TextAt(lua, 1));
  return 0;
}

int ReportException(ScriptCore&, lua_State* lua) {
  Log::Exception(ScriptError(TextAt(lua, 1), TextAt(lua, 2)));
  return 0;
}

int FindModule(ScriptCore& core, lua_State* lua) {
  const std::string file_name = ReplaceAll(TextAt(lua, 1), ".", "/");
  if (const std::optional<std::string> source = core.Loader().ReadFile(file_name)) {
    ScriptCore::Load(lua, *source, file_name + ".lua");
  } else {
    LuaOutput(core, lua).Text(fmt::format("\n\tno script '{}.lua'", file_name));
  }
  return 1;
}

}  // namespace

ScriptReference::ScriptReference(std::shared_ptr<ScriptCore> core, lua_State* lua, int index)
    : core(std::move(core)), is_function(lua_isfunction(lua, index)), address_(lua_topointer(lua, index)) {
  lua_pushvalue(lua, index);
  slot_ = luaL_ref(lua, LUA_REGISTRYINDEX);
}

ScriptReference::~ScriptReference() {
  core->references_.erase(address_);
  if (core->IsOpen()) luaL_unref(core->Thread(), LUA_REGISTRYINDEX, slot_);
}

ScriptCore::ScriptCore(std::shared_ptr<ScriptLoader> loader)
    : loader_(std::move(loader)), main_(luaL_newstate()), thread_(main_) {
  if (!main_) throw std::bad_alloc();
  luaL_openlibs(main_);
  lua_pushlightuserdata(main_, this);
  lua_setfield(main_, LUA_REGISTRYINDEX, kCoreKey);
  lua_pushcfunction(main_, RecordTrace);
  error_handler_ = luaL_ref(main_, LUA_REGISTRYINDEX);
  binder_ = std::make_unique<Binder>(*this);
  RunPrelude();
}

ScriptCore::~ScriptCore() { Close(); }

void ScriptCore::RunPrelude() {
  Load(main_, kScriptPrelude, "prelude");
  lua_pushcfunction(main_, Native<Print>);
  lua_pushcfunction(main_, Native<ReportException>);
  lua_pushcfunction(main_, Native<FindModule>);
  lua_call(main_, 3, 1);
  lua_setfield(main_, LUA_REGISTRYINDEX, kHelpersKey);
}

ScriptCore& ScriptCore::Of(lua_State* lua) {
  lua_getfield(lua, LUA_REGISTRYINDEX, kCoreKey);
  auto* core = static_cast<ScriptCore*>(lua_touserdata(lua, -1));
  lua_pop(lua, 1);
  return *core;
}

void ScriptCore::Close() {
  open_ = false;
  CloseIfIdle();
}

void ScriptCore::CloseIfIdle() {
  if (!open_ && depth_ == 0 && main_) lua_close(std::exchange(main_, nullptr));
}

std::shared_ptr<ScriptReference> ScriptCore::ReferenceTo(lua_State* lua, int index) {
  const void* const address = lua_topointer(lua, index);
  if (const auto known = references_.find(address); known != references_.end()) return known->second.lock();
  auto reference = std::make_shared<ScriptReference>(shared_from_this(), lua, index);
  references_[address] = reference;
  return reference;
}

void ScriptCore::PushHelper(lua_State* lua, const char* name) {
  lua_getfield(lua, LUA_REGISTRYINDEX, kHelpersKey);
  lua_getfield(lua, -1, name);
  lua_remove(lua, -2);
}

void ScriptCore::Call(FunctionRef<void(lua_State*, Output&)> push, detail::Reader result) {
  if (!open_) return;
  if (depth_ == kDeepestCall) throw ScriptError("stack overflow in calls between the scripts and the host", "");

  struct Scope {
    ~Scope() {
      lua_settop(lua, top);
      --core->depth_;
      core->CloseIfIdle();
    }
    std::shared_ptr<ScriptCore> core;
    lua_State* lua;
    int top;
  };
  lua_State* const lua = thread_;
  const Scope scope{shared_from_this(), lua, lua_gettop(lua)};
  ++depth_;

  const int handler = scope.top + 1;
  lua_rawgeti(lua, LUA_REGISTRYINDEX, error_handler_);
  LuaOutput output(*this, lua);
  push(lua, output);
  if (lua_pcall(lua, lua_gettop(lua) - handler - 1, 1, handler) != LUA_OK) {
    throw ScriptError(TextAt(lua, -1), std::exchange(last_trace_, {}));
  }
  result(LuaInput(*this, lua, handler + 1));
}

int ScriptCore::RecordTrace(lua_State* lua) {
  luaL_traceback(lua, lua, nullptr, 1);
  Of(lua).last_trace_ = TextAt(lua, -1);
  lua_pop(lua, 1);
  if (!lua_isstring(lua, 1)) luaL_callmeta(lua, 1, "__tostring");
  return 1;
}

void ScriptCore::Load(lua_State* lua, std::string_view source, std::string_view chunk_name) {
  if (luaL_loadbuffer(lua, source.data(), source.size(), fmt::format("@{}", chunk_name).c_str()) == LUA_OK) return;
  const std::string message = TextAt(lua, -1);
  lua_pop(lua, 1);
  throw ScriptError(message, "");
}

void PushError(lua_State* lua, std::string_view message) {
  luaL_where(lua, 1);
  lua_pushlstring(lua, message.data(), message.size());
  lua_concat(lua, 2);
}

}  // namespace host
