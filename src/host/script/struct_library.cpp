/*
 * Opens a table with three functions of compat53's string library, `packsize` appearing as `size`.
 */
#include <utility>

#include <lua.hpp>

#include "host/script/native_libraries.h"

extern "C" int luaopen_compat53_string(lua_State* lua);

int luaopen_struct(lua_State* lua) {
  lua_pushcfunction(lua, luaopen_compat53_string);
  lua_call(lua, 0, 1);
  lua_newtable(lua);
  using Names = std::pair<const char*, const char*>;
  for (const auto& [theirs, ours] : {Names{"pack", "pack"}, Names{"unpack", "unpack"}, Names{"packsize", "size"}}) {
    // Here -2 is the string library; once the function is pushed, -2 is the new table.
    lua_getfield(lua, -2, theirs);
    lua_setfield(lua, -2, ours);
  }
  return 1;
}
