#pragma once

#include "host/script/script_core.h"

// Values on a Lua stack, as C++ reads and writes them. All access is raw, so no script code runs and no Lua error
// unwinds through C++.
namespace host {

class LuaInput final : public Input {
 public:
  /// `index` is absolute.
  LuaInput(ScriptCore& core, lua_State* lua, int index, int depth = 0)
      : core_(core), lua_(lua), index_(index), depth_(depth) {}

  /// An index above the top of the stack reads as nil.
  void MoveTo(int index) { index_ = index; }

  ValueKind Kind() const override;
  bool AsBool() const override;
  double AsNumber() const override;
  std::optional<WholeNumber> AsWhole() const override;
  std::string_view AsText() const override;
  void ForEachElement(FunctionRef<void(const Input&)> read) const override;
  /// Passes over keys that are no texts.
  void ForEachField(FunctionRef<void(std::string_view, const Input&)> read) const override;
  ObjectHandle AsObject(const WantedType& wanted) const override;
  std::string_view AsTypeName() const override;
  Value AsValue() const override;

  void ForEachPair(FunctionRef<void(const LuaInput& key, const LuaInput& value)> read) const;

 private:
  int LuaType() const { return lua_type(lua_, index_); }
  void RequireTable(std::string_view expected) const;

  ScriptCore& core_;
  lua_State* lua_;
  int index_;
  int depth_;
};

class LuaOutput final : public Output {
 public:
  LuaOutput(ScriptCore& core, lua_State* lua) : core_(core), lua_(lua) {}

  void Nil() override { lua_pushnil(lua_); }
  void Bool(bool value) override { lua_pushboolean(lua_, value); }
  void Number(double value) override { lua_pushnumber(lua_, value); }
  void Integer64(std::uint64_t bits, bool is_signed) override;
  void Text(std::string_view text) override { lua_pushlstring(lua_, text.empty() ? "" : text.data(), text.size()); }
  void Reference(const Object* object) override;
  void Table() override { lua_newtable(lua_); }
  void Append(int index) override { lua_rawseti(lua_, -2, index + 1); }
  void Assign(std::string_view name) override;

 private:
  ScriptCore& core_;
  lua_State* lua_;
};

}  // namespace host
