#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "host/base/object.h"

namespace host {

enum class ValueKind { Nil, Bool, Number, Text, List, Map, Object, Function };

/// A value is not of the kind, or not in the range, that its reader needs.
class ValueError : public std::invalid_argument {
 public:
  using std::invalid_argument::invalid_argument;

  /// "expected <expected>, got <kind>".
  static ValueError Expected(std::string_view expected, ValueKind got);
};

/// An object with, when it is a shared one, a count on it.
struct ObjectHandle {
  ObjectHandle() = default;
  ObjectHandle(Object* object) : ref(object), owner(object ? object->weak_from_this().lock() : nullptr) {}

  bool operator==(const ObjectHandle& other) const { return ref == other.ref; }

  Ref<Object> ref;
  std::shared_ptr<Object> owner;
};

/// A value whose kind is known only at run time: a JSON document, the argument of a message, an argument that a script
/// may give in any type. The `As` readers throw `ValueError` for another kind. Maps keep their order.
class Value {
 public:
  using List = std::vector<Value>;
  using Map = std::vector<std::pair<std::string, Value>>;

  Value() = default;
  Value(bool value) : data_(value) {}
  template <std::integral T>
  Value(T value) : data_(static_cast<std::int64_t>(value)) {}
  Value(double value) : data_(value) {}
  Value(const char* text) : data_(std::string(text)) {}
  Value(std::string_view text) : data_(std::string(text)) {}
  Value(std::string text) : data_(std::move(text)) {}
  Value(List list) : data_(std::move(list)) {}
  Value(Map map) : data_(std::move(map)) {}
  Value(Object* object) : data_(object ? Data(ObjectHandle(object)) : Data()) {}

  ValueKind Kind() const;
  bool IsNil() const { return Kind() == ValueKind::Nil; }
  /// A number that was given as a whole one, and so is held without loss.
  bool IsInteger() const { return std::holds_alternative<std::int64_t>(data_); }

  bool AsBool() const;
  double AsNumber() const;
  std::int64_t AsInteger() const;
  const std::string& AsText() const;
  const List& AsList() const;
  const Map& AsMap() const;
  const ObjectHandle& AsObject() const;

  /// The text form, as a script would print it; empty for nil, and the class's name for an object.
  std::string ToString() const;

  /// The field of that name (the last, if it is repeated); nil when there is none or this is no map.
  const Value& operator[](std::string_view name) const;

  bool operator==(const Value&) const = default;

 private:
  using Data = std::variant<std::monostate, bool, std::int64_t, double, std::string, List, Map, ObjectHandle>;

  template <class T>
  const T& As(std::string_view expected) const;

  Data data_;
};

/// As the last parameter of a described member: all the arguments that remain.
struct RestArguments {
  Value::List values;
};

}  // namespace host
