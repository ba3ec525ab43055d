/*
 * Reads Lua stack slots as host values and writes host values back to the stack. Containers are
 * walked by making a deeper LuaInput for each key or element, with the stack restored between
 * steps and the place of a failure put in front of its message. Functions and tables can pass as
 * references, and 64-bit integers travel as two 32-bit halves through Lua helpers.
 */
#include "host/script/lua_values.h"

#include "host/script/binder.h"

namespace host {
namespace {

/// The type of LuaJIT's own 64-bit integers, which its C header does not name.
constexpr int kCDataType = 10;

/// A table may contain itself.
constexpr int kDeepestTable = 64;

/// Puts the stack back as it was, also after an exception.
class StackRestorer {
 public:
  explicit StackRestorer(lua_State* lua) : lua_(lua), top_(lua_gettop(lua)) {}
  ~StackRestorer() { lua_settop(lua_, top_); }
  int Top() const { return top_; }

 private:
  lua_State* lua_;
  int top_;
};

}  // namespace

ValueKind LuaInput::Kind() const {
  switch (LuaType()) {
    case LUA_TNONE:
    case LUA_TNIL:
      return ValueKind::Nil;
    case LUA_TBOOLEAN:
      return ValueKind::Bool;
    case LUA_TNUMBER:
    case kCDataType:
      return ValueKind::Number;
    case LUA_TSTRING:
      return ValueKind::Text;
    case LUA_TTABLE:
      // Only the length decides: {1, x = 2} is a list, while {} and {x = 2} are maps.
      return lua_objlen(lua_, index_) > 0 ? ValueKind::List : ValueKind::Map;
    case LUA_TFUNCTION:
      return ValueKind::Function;
    default:
      return ValueKind::Object;
  }
}

bool LuaInput::AsBool() const { return LuaType() == LUA_TBOOLEAN ? lua_toboolean(lua_, index_) : Input::AsBool(); }

double LuaInput::AsNumber() const {
  if (LuaType() == LUA_TNUMBER) return lua_tonumber(lua_, index_);
  const std::optional<WholeNumber> whole = AsWhole();
  if (!whole) return Input::AsNumber();
  // The bits are in two's complement, so -1 arrives with all of them set and must be read as
  // signed. Beyond 2^53 the double is rounded.
  return whole->negative ? static_cast<double>(static_cast<std::int64_t>(whole->bits))
                         : static_cast<double>(whole->bits);
}

std::optional<WholeNumber> LuaInput::AsWhole() const {
  const int type = LuaType();
  if (type == LUA_TNUMBER) return WholeNumber::From(lua_tonumber(lua_, index_));
  if (type != kCDataType) return std::nullopt;

  const StackRestorer restorer(lua_);
  ScriptCore::PushHelper(lua_, "split64");
  // The helper is already on the stack, so index_ has to be an absolute slot; a relative one would
  // now point elsewhere.
  lua_pushvalue(lua_, index_);
  // A failed call leaves one message and not three results, so the status is tested before slot -3
  // is read.
  if (lua_pcall(lua_, 1, 3, 0) != LUA_OK || lua_isnil(lua_, -3)) return std::nullopt;
  const auto half = [&](int index) { return static_cast<std::uint64_t>(lua_tonumber(lua_, index)); };
  // For 2^32 + 5 the halves are 1 and 5, each exact in a double, and join to 4294967301.
  return WholeNumber{half(-3) << 32 | half(-2), lua_toboolean(lua_, -1) != 0};
}

std::string_view LuaInput::AsText() const {
  // Checked first because lua_tolstring would turn a number into a string in its slot, which
  // breaks lua_next when that slot is a key.
  if (LuaType() != LUA_TSTRING) return Input::AsText();
  std::size_t size = 0;
  const char* text = lua_tolstring(lua_, index_, &size);
  return {text, size};
}

void LuaInput::RequireTable(std::string_view expected) const {
  if (LuaType() != LUA_TTABLE) throw ValueError::Expected(expected, Kind());
  // A table that contains itself ends here with an error and does not exhaust the stack.
  if (depth_ == kDeepestTable) throw ValueError("the tables are nested too deeply");
}

void LuaInput::ForEachElement(FunctionRef<void(const Input&)> read) const {
  RequireTable("a list");
  for (int i = 1, count = static_cast<int>(lua_objlen(lua_, index_)); i <= count; ++i) {
    const StackRestorer restorer(lua_);
    lua_rawgeti(lua_, index_, i);
    try {
      read(LuaInput(core_, lua_, restorer.Top() + 1, depth_ + 1));
    } catch (const ValueError& error) {
      // Each level adds its own place, so a failure in the first element of the second list reads
      // "[2]: [1]: ...".
      throw ValueError(fmt::format("[{}]: {}", i, error.what()));
    }
  }
}

void LuaInput::ForEachPair(FunctionRef<void(const LuaInput&, const LuaInput&)> read) const {
  RequireTable("a table");
  const StackRestorer restorer(lua_);
  const int key = restorer.Top() + 1;
  // Cutting the stack back to the key drops the value and whatever `read` left, as lua_next needs
  // the key on top. `read` must not add new keys to the table.
  for (lua_pushnil(lua_); lua_next(lua_, index_); lua_settop(lua_, key)) {
    read(LuaInput(core_, lua_, key, depth_ + 1), LuaInput(core_, lua_, key + 1, depth_ + 1));
  }
}

void LuaInput::ForEachField(FunctionRef<void(std::string_view, const Input&)> read) const {
  ForEachPair([&](const LuaInput& key, const LuaInput& value) {
    // Entries under other keys are skipped: {5, a = 1} yields only "a".
    if (key.LuaType() != LUA_TSTRING) return;
    try {
      read(key.AsText(), value);
    } catch (const ValueError& error) {
      throw ValueError(fmt::format("{}: {}", key.AsText(), error.what()));
    }
  });
}

ObjectHandle LuaInput::AsObject(const WantedType&) const {
  if (LuaType() == LUA_TFUNCTION || LuaType() == LUA_TTABLE) return core_.ReferenceTo(lua_, index_).get();
  if (const Binder::Box* box = core_.GetBinder().BoxAt(lua_, index_)) return box->object;
  throw ValueError(fmt::format("expected an object of the host, got a {}", luaL_typename(lua_, index_)));
}

std::string_view LuaInput::AsTypeName() const {
  const StackRestorer restorer(lua_);
  // The text stays alive in the class's metatable.
  const bool is_class = LuaType() == LUA_TTABLE && luaL_getmetafield(lua_, index_, "__name");
  if (!is_class && LuaType() != LUA_TSTRING) throw ValueError::Expected("a class or its name", Kind());
  // The metafield, when found, is the one value pushed since the restorer was made, so it lies
  // just above Top().
  return is_class ? LuaInput(core_, lua_, restorer.Top() + 1).AsText() : AsText();
}

Value LuaInput::AsValue() const {
  switch (Kind()) {
    case ValueKind::Nil:
      return {};
    case ValueKind::Bool:
      return AsBool();
    case ValueKind::Number:
      return Codec<std::int64_t>::Accepts(*this) ? Value(Read<std::int64_t>(*this)) : Value(AsNumber());
    case ValueKind::Text:
      return AsText();
    default:
      // Tables end up here too, so they are passed as references and their contents are not
      // converted.
      return AsObject(WantedType::Of<Object>()).ref.Get();
  }
}

void LuaOutput::Integer64(std::uint64_t bits, bool is_signed) {
  ScriptCore::PushHelper(lua_, "join64");
  // A signed -1 goes out as 4294967295 twice with true. The call replaces the helper and its three
  // arguments with one result.
  Number(static_cast<std::uint32_t>(bits >> 32));
  Number(static_cast<std::uint32_t>(bits));
  Bool(is_signed);
  lua_call(lua_, 3, 1);
}

void LuaOutput::Reference(const Object* object) {
  if (!object || object->IsDestroyed()) return Nil();
  // Only an exact ScriptReference is unwrapped to its Lua value; other objects get a box. A
  // reference that belongs to another core becomes nil.
  if (typeid(*object) != typeid(ScriptReference)) return core_.GetBinder().Push(lua_, const_cast<Object&>(*object));
  const auto& reference = static_cast<const ScriptReference&>(*object);
  reference.core.get() == &core_ ? reference.Push(lua_) : Nil();
}

void LuaOutput::Assign(std::string_view name) {
  Text(name);
  // Expects the value on top and the table right below it. The name is moved under the value, as
  // lua_rawset wants, and only the table remains.
  lua_insert(lua_, -2);
  lua_rawset(lua_, -3);
}

}  // namespace host
