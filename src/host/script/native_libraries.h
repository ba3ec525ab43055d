#pragma once

struct lua_State;

// The openers of the scripts' native libraries, for `ScriptState::OpenLibrary` and `PreloadLibrary`.
extern "C" {

int luaopen_cjson(lua_State* lua);
int luaopen_cjson_safe(lua_State* lua);
int luaopen_lpeg(lua_State* lua);
int luaopen_mime_core(lua_State* lua);
int luaopen_socket_core(lua_State* lua);

/// `struct.pack`, `struct.unpack` and `struct.size`, with the formats of Lua 5.3.
int luaopen_struct(lua_State* lua);

/// Protocol buffers: `pb.load(descriptor_set)`, `pb.encode(type, table)` and `pb.decode(type, bytes)`.
int luaopen_pb(lua_State* lua);
}
