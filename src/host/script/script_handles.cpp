/*
 * Carries calls and table access from C++ handles into a Lua state. `Take` fills a handle by
 * sharing the `ScriptReference` that the input carries, and a handle counts as set while that
 * reference's core is open. Reads, writes and visits of a table run prelude functions through
 * `CallHelper`, whereas `Length` and `NewTable` work on the Lua stack directly and pop what they
 * push.
 */
#include "host/script/script_handles.h"

#include "host/script/script_core.h"

namespace host {
namespace {

/// Calls a function of the prelude with the table and the further arguments.
void CallHelper(const ScriptReference& table, const char* helper, detail::Writer arguments, detail::Reader result) {
  // The order on the stack is the helper's signature: the function, the table, then what the
  // writer adds, so "set" receives table, key and value.
  table.core->Call(
      [&](lua_State* lua, Output& output) {
        ScriptCore::PushHelper(lua, helper);
        table.Push(lua);
        arguments(output);
      },
      result);
}

}  // namespace

detail::ScriptHandle::operator bool() const { return reference_ && reference_->core->IsOpen(); }

// Nil empties the handle. A mismatch throws before `reference_` is touched, so the handle then
// keeps what it held.
void detail::ScriptHandle::Take(const Input& input, ValueKind kind) {
  if (input.Kind() == ValueKind::Nil) return Reset();
  const bool wants_function = kind == ValueKind::Function;
  // As an object, a handle has come by way of a `Value`.
  if (input.Kind() == ValueKind::Object || input.Kind() == ValueKind::Function || IsTable(input)) {
    // The cast gives null for an object that some other owner holds, which then ends in the throw
    // below.
    auto reference = std::dynamic_pointer_cast<ScriptReference>(input.AsObject(WantedType::Of<Object>()).owner);
    if (reference && reference->is_function == wants_function) {
      reference_ = std::move(reference);
      return;
    }
  }
  throw ValueError::Expected(wants_function ? "a function" : "a table", input.Kind());
}

void detail::ScriptHandle::Write(Output& output) const { output.Reference(reference_.get()); }

bool IsScriptTable(const Value& value) {
  if (value.Kind() != ValueKind::Object) return false;
  const auto* reference = dynamic_cast<const ScriptReference*>(value.AsObject().ref.Get());
  return reference && !reference->is_function;
}

void ScriptFunction::Invoke(detail::Writer arguments, detail::Reader result) const {
  // Neither writer nor reader runs here, so `Call` returns its untouched `Result{}`.
  if (!*this) return;
  reference_->core->Call(
      [&](lua_State* lua, Output& output) {
        reference_->Push(lua);
        arguments(output);
      },
      result);
}

int ScriptTable::Length() const {
  if (!*this) return 0;
  lua_State* const lua = reference_->core->Thread();
  reference_->Push(lua);
  // This is the raw length: `lua_objlen` does not consult a `__len` metamethod.
  const int length = static_cast<int>(lua_objlen(lua, -1));
  lua_pop(lua, 1);
  return length;
}

ScriptTable ScriptTable::NewTable() const {
  ScriptTable table;
  if (!*this) return table;
  lua_State* const lua = reference_->core->Thread();
  lua_newtable(lua);
  // The reference has to be taken before the pop, while the stack still keeps the new table alive.
  table.reference_ = reference_->core->ReferenceTo(lua, -1);
  lua_pop(lua, 1);
  return table;
}

// Without a table the reader still runs, on nil, so the wanted type decides whether that throws.
void ScriptTable::Fetch(detail::Writer key, detail::Reader value) const {
  *this ? CallHelper(*reference_, "get", key, value) : value(ValueInput(Value()));
}

void ScriptTable::Store(detail::Writer key_and_value) const {
  if (*this) CallHelper(*reference_, "set", key_and_value, [](const Input&) {});
}

Value::Map ScriptTable::Entries() const {
  Value::List flat;
  Visit([&](const Input& input) { Codec<Value::List>::Read(input, flat); }, "flatten");
  Value::Map entries;
  // The list alternates keys and values: four items make the pairs at 0 and 2. Without a table it
  // stays empty and the loop does not run.
  for (std::size_t i = 0; i + 1 < flat.size(); i += 2) entries.emplace_back(flat[i].AsText(), std::move(flat[i + 1]));
  return entries;
}

void ScriptTable::Visit(detail::Reader table, const char* converter) const {
  const auto no_arguments = [](Output&) {};
  if (*this) CallHelper(*reference_, converter, no_arguments, table);
}

}  // namespace host
