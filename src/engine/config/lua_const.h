#pragma once

#include <string>

#include "host/base/environment.h"

/// Where the script loader looks, and what it opens. Any thread.
struct LuaConst {
  static constexpr const char* osDir = "Android";
  static constexpr bool openLuaSocket = true;
  static constexpr bool openLuaDebugger = false;

  /// The game's loose scripts.
  static std::string luaDir() { return host::Environment::Current().package_folder + "/Corvane/Lua"; }
  /// The binding layer's own scripts.
  static std::string bindingDir() { return host::Environment::Current().package_folder + "/Binding/Lua"; }
  /// The downloaded scripts.
  static std::string luaResDir() { return host::Environment::Current().WritableFolder() + "/" + osDir + "/Lua"; }
  /// The remote script debugger.
  static std::string zbsDir() { return luaResDir() + "/mobdebug/"; }
};
