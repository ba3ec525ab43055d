#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <type_traits>

#include "host/base/codec.h"
#include "host/base/log.h"

// Handles to the scripts' functions and tables. They are values: a copy holds one more reference, and dropping or
// resetting one gives it back. One function or table gives equal handles. A handle whose state has been closed counts
// as none, and is safe to keep, call and drop. Main thread only.
namespace host {

class ScriptReference;

/// An error raised in a script, with the script's stack trace.
class ScriptError : public TracedError {
 public:
  using TracedError::TracedError;
};

namespace detail {

using Writer = FunctionRef<void(Output&)>;
using Reader = FunctionRef<void(const Input&)>;

class ScriptHandle {
 public:
  explicit operator bool() const;
  void Reset() { reference_.reset(); }

 protected:
  bool SameAs(const ScriptHandle& other) const { return *this ? reference_ == other.reference_ : !other; }
  void Take(const Input& input, ValueKind kind);
  void Write(Output& output) const;

  std::shared_ptr<ScriptReference> reference_;
};

}  // namespace detail

class ScriptFunction : public detail::ScriptHandle {
 public:
  /// Calls it and reads its first result. An error in the script is thrown as `ScriptError`, a result of another type
  /// as `ValueError`. Calling none does nothing and gives `Result{}`. The function stays valid until the call returns,
  /// even when the call resets or destroys this handle.
  template <class Result = void, class... Args>
  Result Call(const Args&... args) const {
    const auto write = [&]([[maybe_unused]] Output& output) { (host::Write(output, args), ...); };
    if constexpr (std::is_void_v<Result>) {
      Invoke(write, [](const Input&) {});
    } else {
      Result result{};
      Invoke(write, [&](const Input& input) { Codec<Result>::Read(input, result); });
      return result;
    }
  }

  /// Calls it, and logs an error as an exception in place of throwing it. False after an error.
  template <class... Args>
  bool CallLogged(const Args&... args) const {
    return LogExceptions([&] { Call(args...); });
  }

  bool operator==(const ScriptFunction& other) const { return SameAs(other); }

 private:
  friend struct Codec<ScriptFunction>;

  void Invoke(detail::Writer arguments, detail::Reader result) const;
};

/// Reading and writing honour the table's metatable; an error raised there is thrown as `ScriptError`. None reads as an
/// empty table and ignores writes.
class ScriptTable : public detail::ScriptHandle {
 public:
  /// `key` is a text, or an index from 1. Throws `ValueError` for a value of another type: ask for a `std::optional`, a
  /// pointer or a `Value` where it may be nil.
  template <class T, class Key>
  T Get(const Key& key) const {
    T value{};
    Fetch([&](Output& output) { host::Write(output, key); }, [&](const Input& input) { Codec<T>::Read(input, value); });
    return value;
  }

  template <class Key, class T>
  void Set(const Key& key, const T& value) const {
    Store([&](Output& output) {
      host::Write(output, key);
      host::Write(output, value);
    });
  }

  /// The whole table as a list, a map or a record.
  template <class T>
  T As() const {
    T value{};
    Visit([&](const Input& input) { Codec<T>::Read(input, value); });
    return value;
  }

  /// Every entry, in the order of `pairs`, with its key as `tostring` writes it.
  Value::Map Entries() const;

  /// The length of its array part.
  int Length() const;

  /// A new empty table in the same state.
  ScriptTable NewTable() const;

  bool operator==(const ScriptTable& other) const { return SameAs(other); }

 private:
  friend struct Codec<ScriptTable>;

  void Fetch(detail::Writer key, detail::Reader value) const;
  void Store(detail::Writer key_and_value) const;
  void Visit(detail::Reader table, const char* converter = "identity") const;
};

/// Whether a value holds the handle of a table, which `Read<ScriptTable>` then gives.
bool IsScriptTable(const Value& value);

/// Nil is none.
template <>
struct Codec<ScriptFunction> {
  static bool Accepts(const Input& input) {
    return input.Kind() == ValueKind::Function || input.Kind() == ValueKind::Nil;
  }
  static void Read(const Input& input, ScriptFunction& function) { function.Take(input, ValueKind::Function); }
  static void Write(Output& output, const ScriptFunction& function) { function.Write(output); }
};

template <>
struct Codec<ScriptTable> {
  static bool Accepts(const Input& input) { return detail::IsTable(input) || input.Kind() == ValueKind::Nil; }
  static void Read(const Input& input, ScriptTable& table) { table.Take(input, ValueKind::Map); }
  static void Write(Output& output, const ScriptTable& table) { table.Write(output); }
};

/// A script function where C++ takes a handler; nil is an empty handler. Read back, a handler that came from a script
/// is that function again, and any other is nil.
template <class Result, class... Args>
struct Codec<std::function<Result(Args...)>> {
  struct Adapter {
    Result operator()(Args... args) const { return function.template Call<Result>(args...); }
    ScriptFunction function;
  };

  static bool Accepts(const Input& input) { return Codec<ScriptFunction>::Accepts(input); }
  static void Read(const Input& input, std::function<Result(Args...)>& handler) {
    handler = nullptr;
    if (ScriptFunction function = host::Read<ScriptFunction>(input)) handler = Adapter{std::move(function)};
  }
  static void Write(Output& output, const std::function<Result(Args...)>& handler) {
    const Adapter* adapter = handler.template target<Adapter>();
    host::Write(output, adapter ? adapter->function : ScriptFunction());
  }
};

}  // namespace host
