#pragma once

#include <deque>
#include <string>
#include <unordered_map>

#include "host/base/type_info.h"
#include "host/script/script_core.h"

namespace host {

/// Shows the described classes to one script state. Only this folder's sources include it.
class Binder {
 public:
  /// The userdata of an object.
  struct Box {
    /// Tells it from the userdata of other libraries.
    const Binder* binder;
    const TypeInfo* type;
    ObjectHandle object;
  };

  explicit Binder(ScriptCore& core);

  /// Makes the global table of a class or enumeration.
  void DefineClass(const TypeInfo& type);

  /// One object is always the same value, for as long as the scripts hold it.
  void Push(lua_State* lua, Object& object);

  /// Null for any other value.
  Box* BoxAt(lua_State* lua, int index) const {
    auto* box = static_cast<Box*>(lua_touserdata(lua, index));
    return box && lua_objlen(lua, index) == sizeof(Box) && box->binder == this ? box : nullptr;
  }

 private:
  using Role = TypeInfo::Role;

  /// What the C function of one member needs to know.
  struct Member {
    ScriptCore& core;
    const Overloads& overloads;
    const TypeInfo& owner;
    const std::string& name;
    bool is_static;
  };

  static int Invoke(lua_State* lua);
  static int Finalize(ScriptCore& core, lua_State* lua);
  static Object& Self(const Member& member, lua_State* lua);

  void PushMembers(lua_State* lua, const TypeInfo& type, Role role);
  void AddMembers(lua_State* lua, const TypeInfo& type, Role role, bool inherited);
  void PushMetatable(lua_State* lua, const TypeInfo& type);

  ScriptCore& core_;
  std::deque<Member> members_;
  std::unordered_map<const TypeInfo*, int> metatables_;
  /// A table, weak in its values, from instance id to userdata.
  int boxes_;
};

}  // namespace host
