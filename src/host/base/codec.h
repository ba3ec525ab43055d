#pragma once

#include <concepts>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "host/base/input.h"
#include "host/base/maths.h"

namespace host {

/// Re-aims the references of a copied template at the copy.
class Retargeter {
 public:
  /// The copy of `original`, or `original` itself when it lies outside what was copied.
  virtual Object* Counterpart(Object& original) = 0;

  /// The same object when it is an asset; a copy of any other, which belongs to whatever holds it.
  virtual std::shared_ptr<Object> ShareOrCopy(const std::shared_ptr<Object>& original) = 0;

 protected:
  ~Retargeter() = default;
};

/// How values of one C++ type cross to and from content and scripts. A specialisation has:
///
///     static bool Accepts(const Input&);           // cheap and shallow: it chooses among overloads
///     static void Read(const Input&, T&);          // throws ValueError
///     static void Write(Output&, const T&);
///     static void Retarget(T&, Retargeter&);       // only when a T can hold references
template <class T>
struct Codec;

template <class T>
T Read(const Input& input) {
  T value{};
  Codec<T>::Read(input, value);
  return value;
}

/// Reads a number, a list, a described record or the like out of a JSON value. Unknown fields are passed over.
template <class T>
T Read(const Value& value) {
  return Read<T>(ValueInput(value));
}

template <class T>
void Write(Output& output, const T& value) {
  if constexpr (std::derived_from<T, Object>) {
    output.Reference(&value);
  } else if constexpr (std::is_array_v<T> || std::same_as<T, const char*>) {
    output.Text(value);
  } else if constexpr (std::is_null_pointer_v<T>) {
    output.Nil();
  } else {
    Codec<T>::Write(output, value);
  }
}

template <class T>
void Retarget(T& value, Retargeter& retargeter) {
  if constexpr (requires { Codec<T>::Retarget(value, retargeter); }) Codec<T>::Retarget(value, retargeter);
}

namespace detail {

bool FitsWhole(const Input& input, std::int64_t min, std::uint64_t max);
std::uint64_t ReadWhole(const Input& input, std::int64_t min, std::uint64_t max);
std::int64_t ReadEnumerator(const Input& input, const std::type_info& type);

enum class Presence { Required, NilAllowed, DestroyedAllowed };
bool AcceptsObject(const Input& input, const WantedType& wanted, Presence presence);
ObjectHandle ReadObject(const Input& input, const WantedType& wanted, Presence presence);
std::shared_ptr<Object> ReadSharedObject(const Input& input, const WantedType& wanted);

inline bool IsTable(const Input& input) { return input.Kind() == ValueKind::List || input.Kind() == ValueKind::Map; }

/// A codec whose bodies are in codec.cpp.
template <class T>
struct CompiledCodec {
  static bool Accepts(const Input& input);
  static void Read(const Input& input, T& value);
  static void Write(Output& output, const T& value);
};

}  // namespace detail

template <>
struct Codec<bool> {
  static bool Accepts(const Input& input) { return input.Kind() == ValueKind::Bool; }
  static void Read(const Input& input, bool& value) { value = input.AsBool(); }
  static void Write(Output& output, bool value) { output.Bool(value); }
};

/// A 64-bit integer (`size_t` too) reaches scripts as one, and not as a plain number: give them counts as `int`.
template <std::integral T>
struct Codec<T> {
  using Limits = std::numeric_limits<T>;
  static bool Accepts(const Input& input) { return detail::FitsWhole(input, Limits::min(), Limits::max()); }
  static void Read(const Input& input, T& value) {
    value = static_cast<T>(detail::ReadWhole(input, Limits::min(), Limits::max()));
  }
  static void Write(Output& output, T value) {
    if constexpr (sizeof(T) == sizeof(std::uint64_t)) {
      output.Integer64(static_cast<std::uint64_t>(value), Limits::is_signed);
    } else {
      output.Number(value);
    }
  }
};

template <std::floating_point T>
struct Codec<T> {
  static bool Accepts(const Input& input) { return input.Kind() == ValueKind::Number; }
  static void Read(const Input& input, T& value) { value = static_cast<T>(input.AsNumber()); }
  static void Write(Output& output, T value) { output.Number(value); }
};

/// Any 32-bit number is accepted, named or not. Content may also give the name of a registered enumerator.
template <class T>
requires std::is_enum_v<T>
struct Codec<T> {
  static bool Accepts(const Input& input) { return Codec<int>::Accepts(input); }
  static void Read(const Input& input, T& value) { value = static_cast<T>(detail::ReadEnumerator(input, typeid(T))); }
  static void Write(Output& output, T value) { output.Number(static_cast<std::underlying_type_t<T>>(value)); }
};

/// Texts and byte arrays. A view is valid only for the call that is handed it. Nil is no text: where "null or empty"
/// is allowed, take a `std::optional<std::string>`.
template <class T>
requires std::same_as<T, std::string> || std::same_as<T, std::string_view>
struct Codec<T> {
  static bool Accepts(const Input& input) { return input.Kind() == ValueKind::Text; }
  static void Read(const Input& input, T& value) { value = input.AsText(); }
  static void Write(Output& output, std::string_view value) { output.Text(value); }
};

/// Tables with named fields; content may also give a list. A rotation may be a list of three Euler angles, and a colour
/// "#RRGGBB" or "#RRGGBBAA".
template <class T>
requires std::same_as<T, Vector2> || std::same_as<T, Vector3> || std::same_as<T, Vector4> ||
    std::same_as<T, Quaternion> || std::same_as<T, Color> || std::same_as<T, Rect>
struct Codec<T> : detail::CompiledCodec<T> {
};

/// Anything at all. A script's table or function arrives as an object: its handle.
template <>
struct Codec<Value> {
  static bool Accepts(const Input&) { return true; }
  static void Read(const Input& input, Value& value) { value = input.AsValue(); }
  static void Write(Output& output, const Value& value);
};

/// A registered class: its name, or its table in a script.
template <>
struct Codec<const TypeInfo*> {
  static bool Accepts(const Input& input) { return input.Kind() == ValueKind::Text || detail::IsTable(input); }
  static void Read(const Input& input, const TypeInfo*& value);
};

template <class T>
struct Codec<std::optional<T>> {
  static bool Accepts(const Input& input) { return input.Kind() == ValueKind::Nil || Codec<T>::Accepts(input); }
  static void Read(const Input& input, std::optional<T>& value) {
    value.reset();
    if (input.Kind() != ValueKind::Nil) Codec<T>::Read(input, value.emplace());
  }
  static void Write(Output& output, const std::optional<T>& value) {
    value ? host::Write(output, *value) : output.Nil();
  }
  static void Retarget(std::optional<T>& value, Retargeter& retargeter) {
    if (value) host::Retarget(*value, retargeter);
  }
};

template <class T>
struct Codec<std::vector<T>> {
  static bool Accepts(const Input& input) { return detail::IsTable(input); }
  static void Read(const Input& input, std::vector<T>& list) {
    list.clear();
    input.ForEachElement([&](const Input& element) { list.push_back(host::Read<T>(element)); });
  }
  static void Write(Output& output, const std::vector<T>& list) {
    output.Table();
    for (int index = 0; const T& element : list) {
      host::Write(output, element);
      output.Append(index++);
    }
  }
  static void Retarget(std::vector<T>& list, Retargeter& retargeter) {
    if constexpr (!std::is_arithmetic_v<T>) {
      for (T& element : list) host::Retarget(element, retargeter);
    }
  }
};

/// Any map whose keys are texts.
template <class T>
requires std::same_as<typename T::key_type, std::string> && requires { typename T::mapped_type; }
struct Codec<T> {
  static bool Accepts(const Input& input) { return detail::IsTable(input); }
  static void Read(const Input& input, T& map) {
    map.clear();
    input.ForEachField([&](std::string_view key, const Input& field) {
      map.insert_or_assign(std::string(key), host::Read<typename T::mapped_type>(field));
    });
  }
  static void Write(Output& output, const T& map) {
    output.Table();
    for (const auto& [key, field] : map) {
      host::Write(output, field);
      output.Assign(key);
    }
  }
  static void Retarget(T& map, Retargeter& retargeter) {
    for (auto& entry : map) host::Retarget(entry.second, retargeter);
  }
};

/// An object or nil, for parameters and results. A destroyed object is an error.
template <std::derived_from<Object> T>
struct Codec<T*> {
  static constexpr auto kPresence = detail::Presence::NilAllowed;
  static bool Accepts(const Input& input) { return detail::AcceptsObject(input, WantedType::Of<T>(), kPresence); }
  static void Read(const Input& input, T*& value) {
    value = static_cast<T*>(detail::ReadObject(input, WantedType::Of<T>(), kPresence).ref.Get());
  }
  static void Write(Output& output, const T* value) { output.Reference(value); }
};

/// An object, nil, or a destroyed object: for fields, and for the parameters of members that allow a missing object.
/// Content names an object of the same document, as "#name".
template <class T>
struct Codec<Ref<T>> {
  static constexpr auto kPresence = detail::Presence::DestroyedAllowed;
  static bool Accepts(const Input& input) { return detail::AcceptsObject(input, WantedType::Of<T>(), kPresence); }
  static void Read(const Input& input, Ref<T>& value) {
    value = detail::ReadObject(input, WantedType::Of<T>(), kPresence).ref.template StaticCast<T>();
  }
  static void Write(Output& output, const Ref<T>& value) { output.Reference(value.Get()); }
  static void Retarget(Ref<T>& value, Retargeter& retargeter) {
    if (value) value = static_cast<T*>(retargeter.Counterpart(*value));
  }
};

/// A shared object or nil. Content names an asset by its path, or writes the object in place.
template <std::derived_from<Object> T>
struct Codec<std::shared_ptr<T>> {
  static bool Accepts(const Input& input) { return Codec<T*>::Accepts(input); }
  static void Read(const Input& input, std::shared_ptr<T>& value) {
    value = std::static_pointer_cast<T>(detail::ReadSharedObject(input, WantedType::Of<T>()));
  }
  static void Write(Output& output, const std::shared_ptr<T>& value) { output.Reference(value.get()); }
  static void Retarget(std::shared_ptr<T>& value, Retargeter& retargeter) {
    if (value) value = std::static_pointer_cast<T>(retargeter.ShareOrCopy(value));
  }
};

}  // namespace host
