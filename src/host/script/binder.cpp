/*
 * Exposes the described classes to Lua as tables of C closures and objects as userdata.
 * DefineClass builds the static side; Push wraps an object in a Box and attaches its type's
 * metatable, built at first use. A call from a script enters Invoke, which finds its Member in the
 * closure's upvalue, checks the object in Self and runs the overloads, turning C++ exceptions into
 * Lua errors.
 */
#include "host/script/binder.h"

#include "host/script/lua_values.h"

namespace host {
namespace {

class LuaCall final : public Call {
 public:
  LuaCall(ScriptCore& core, lua_State* lua, int first, int top)
      : Call(top - first + 1, &output_), input_(core, lua, first), output_(core, lua), first_(first) {}

 private:
  // One input serves all arguments, so a reference returned earlier moves along to the new
  // argument.
  const Input& Argument(int index) override {
    input_.MoveTo(first_ + index);
    return input_;
  }

  LuaInput input_;
  LuaOutput output_;
  int first_;
};

}  // namespace

Binder::Binder(ScriptCore& core) : core_(core) {
  lua_State* const lua = core.Thread();
  lua_newtable(lua);
  lua_newtable(lua);
  lua_pushliteral(lua, "v");
  lua_setfield(lua, -2, "__mode");
  lua_setmetatable(lua, -2);
  boxes_ = luaL_ref(lua, LUA_REGISTRYINDEX);
}

void Binder::DefineClass(const TypeInfo& type) {
  core_.Call(
      [&](lua_State* lua, Output& output) {
        ScriptCore::PushHelper(lua, "define_class");
        output.Text(type.name);
        PushMembers(lua, type, Role::StaticMethod);
        // The table of static methods is still on top of the stack, so the enumerators become
        // fields of it.
        for (const auto& [name, value] : type.enumerators) {
          output.Number(value);
          output.Assign(name);
        }
        PushMembers(lua, type, Role::StaticGetter);
        PushMembers(lua, type, Role::StaticSetter);
      },
      [](const Input&) {});
}

void Binder::Push(lua_State* lua, Object& object) {
  const auto id = static_cast<lua_Number>(object.InstanceId());
  lua_rawgeti(lua, LUA_REGISTRYINDEX, boxes_);
  lua_pushnumber(lua, id);
  lua_rawget(lua, -2);
  if (lua_isnil(lua, -1)) {
    lua_pop(lua, 1);
    // Held before Lua allocates, since a collection may drop the last other count on the object.
    ObjectHandle handle(&object);
    const TypeInfo& type = object.GetType();
    new (lua_newuserdata(lua, sizeof(Box))) Box{this, &type, std::move(handle)};
    PushMetatable(lua, type);
    lua_setmetatable(lua, -2);
    // The stack holds the box table, the userdata, the id and a copy of the userdata, hence -4 for
    // the table. Both paths then leave only the userdata once the table is removed.
    lua_pushnumber(lua, id);
    lua_pushvalue(lua, -2);
    lua_rawset(lua, -4);
  }
  lua_remove(lua, -2);
}

void Binder::PushMetatable(lua_State* lua, const TypeInfo& type) {
  if (const auto known = metatables_.find(&type); known != metatables_.end()) {
    lua_rawgeti(lua, LUA_REGISTRYINDEX, known->second);
    return;
  }
  ScriptCore::PushHelper(lua, "object_metatable");
  lua_pushstring(lua, type.name.c_str());
  for (const Role role : {Role::Method, Role::Getter, Role::Setter}) PushMembers(lua, type, role);
  lua_pushcfunction(lua, Native<Finalize>);
  lua_call(lua, 5, 1);
  // luaL_ref pops its value, so the copy is what stays for the caller.
  lua_pushvalue(lua, -1);
  metatables_[&type] = luaL_ref(lua, LUA_REGISTRYINDEX);
}

void Binder::PushMembers(lua_State* lua, const TypeInfo& type, Role role) {
  lua_newtable(lua);
  AddMembers(lua, type, role, false);
}

void Binder::AddMembers(lua_State* lua, const TypeInfo& type, Role role, bool inherited) {
  // The base goes first, so that a member of the same name in the derived class replaces the
  // inherited one.
  if (type.base) AddMembers(lua, *type.base, role, true);
  const bool is_static = role == Role::StaticMethod || role == Role::StaticGetter || role == Role::StaticSetter;
  for (const auto& [name, overloads] : type.MembersIn(role)) {
    // Without this, a class with no "New" of its own would offer one that makes its base.
    if (inherited && role == Role::StaticMethod && name == "New") continue;
    // The closure keeps this address, and a deque does not move its elements when it grows at the
    // end.
    lua_pushlightuserdata(lua, &members_.emplace_back(core_, overloads, type, name, is_static));
    lua_pushcclosure(lua, Invoke, 1);
    lua_setfield(lua, -2, name.c_str());
  }
}

int Binder::Invoke(lua_State* lua) {
  const Member& member = *static_cast<const Member*>(lua_touserdata(lua, lua_upvalueindex(1)));
  const int top = lua_gettop(lua);
  // Slot 1 of a method call holds the object, so its arguments start at 2. With two arguments
  // `top` is 3 and the call counts 3 - 2 + 1 = 2.
  LuaCall call(member.core, lua, member.is_static ? 1 : 2, top);
  try {
    const ScriptCore::Entered entered(member.core, lua);
    member.overloads.Invoke(member.is_static ? nullptr : &Self(member, lua), call);
    return lua_gettop(lua) - top;
  } catch (const std::exception& error) {
    const std::string place = call.Position() > 0 ? fmt::format("bad argument #{}: ", call.Position()) : "";
    PushError(lua, fmt::format("{}.{}: {}{}", member.owner.name, member.name, place, error.what()));
  }
  // Raised outside the handler, so that the exception and the message strings are destroyed before
  // control leaves the function.
  return lua_error(lua);
}

Object& Binder::Self(const Member& member, lua_State* lua) {
  const Box* box = member.core.GetBinder().BoxAt(lua, 1);
  // The type is read from the box and not from the object, so this check also works after the
  // object is gone.
  if (!box || !box->type->IsA(member.owner)) {
    throw ValueError(fmt::format("it must be called on a {}, with ':'", member.owner.name));
  }
  if (!box->object.ref) throw MissingObjectError("the object has been destroyed");
  return *box->object.ref.Get();
}

// Emptied and not destructed: another finalizer may still reach the userdata.
int Binder::Finalize(ScriptCore& core, lua_State* lua) {
  if (Box* box = core.GetBinder().BoxAt(lua, 1)) box->object = {};
  return 0;
}

}  // namespace host
