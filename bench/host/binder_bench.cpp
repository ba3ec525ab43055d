/*
 * Compares a C++ method called from Lua through the host's type binding with the same method
 * called through a C function written by hand. Both sides run the same Lua loop, so its own cost
 * is part of both times.
 */
#include <lua.hpp>

#include "host/base/type.h"
#include "support/bench.h"
#include "support/sandbox.h"

namespace {

struct Counter : host::Object {
  static void Describe(host::Type<Counter>& type) {
    type.Constructor<>();
    type.Field("total", &Counter::total);
    type.Method("Add", &Counter::Add);
  }

  // The mask keeps the total between 0 and 65535, so it cannot overflow however many calls are
  // timed: 65535 + 1 becomes 0.
  int Add(int amount) { return total = (total + amount) & 0xFFFF; }

  int total = 0;
};

constexpr const char* kHandWrittenClass = "HandWritten";

int HandWrittenAdd(lua_State* lua) {
  Counter* counter = *static_cast<Counter**>(luaL_checkudata(lua, 1, kHandWrittenClass));
  lua_pushinteger(lua, counter->Add(static_cast<int>(luaL_checkinteger(lua, 2))));
  return 1;
}

// The metatable's `__index` is a table that holds Add, so Lua finds the function by a plain
// lookup. The userdata holds only a pointer, so the counter has to outlive the calls.
void DefineHandWritten(lua_State* lua, Counter& counter) {
  *static_cast<Counter**>(lua_newuserdata(lua, sizeof(Counter*))) = &counter;
  luaL_newmetatable(lua, kHandWrittenClass);
  lua_newtable(lua);
  lua_pushcfunction(lua, HandWrittenAdd);
  lua_setfield(lua, -2, "Add");
  lua_setfield(lua, -2, "__index");
  lua_setmetatable(lua, -2);
  lua_setglobal(lua, "hand_written");
}

void BoundMethodCall(benchmark::State& state) {
  constexpr int kCalls = 10'000;
  test::Sandbox world;
  host::TypeRegistry::Current().Add<Counter, host::Object>("Counter");
  Counter counter;
  DefineHandWritten(world.Scripts().Raw(), counter);

  const auto seconds_per_call = [&](std::string_view object) {
    // The object expression is evaluated once, outside the returned function, so creating or
    // finding the object is not timed.
    const auto loop = world.Lua<host::ScriptFunction>(
        fmt::format("local object = {}; return function() for i = 1, {} do object:Add(i) end end", object, kCalls));
    return bench::SecondsPerCall([&] { loop.Call(); }) / kCalls;
  };
  bench::ReportRatio(state, "bound method called from Lua / hand-written C method", seconds_per_call("Counter.New()"),
                     seconds_per_call("hand_written"), 2);
}
BENCHMARK(BoundMethodCall)->Iterations(1);

}  // namespace
