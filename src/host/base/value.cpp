/*
 * Tells what a run-time value holds and hands it out as the C++ type its reader asks for. The
 * typed readers go through As, which throws a ValueError naming both the wanted and the actual
 * kind; numbers may also cross between whole and floating form.
 */
#include "host/base/value.h"

#include <cmath>

#include <fmt/core.h>

#include "host/base/type_info.h"

namespace host {

ValueError ValueError::Expected(std::string_view expected, ValueKind got) {
  // Indexed by ValueKind, so the order must follow the enum.
  constexpr std::string_view kNames[] = {"nil",    "a boolean", "a number",  "a text",
                                         "a list", "a table",   "an object", "a function"};
  return ValueError(fmt::format("expected {}, got {}", expected, kNames[static_cast<int>(got)]));
}

ValueKind Value::Kind() const {
  // Indexed by the position in Data, not by ValueKind. Both number types map to Number, so the two
  // drift apart: a text is alternative 4 but kind 3.
  constexpr ValueKind kKinds[] = {ValueKind::Nil,  ValueKind::Bool, ValueKind::Number, ValueKind::Number,
                                  ValueKind::Text, ValueKind::List, ValueKind::Map,    ValueKind::Object};
  return kKinds[data_.index()];
}

template <class T>
const T& Value::As(std::string_view expected) const {
  if (const T* value = std::get_if<T>(&data_)) return *value;
  throw ValueError::Expected(expected, Kind());
}

bool Value::AsBool() const { return As<bool>("a boolean"); }

double Value::AsNumber() const { return IsInteger() ? static_cast<double>(AsInteger()) : As<double>("a number"); }

std::int64_t Value::AsInteger() const {
  const double* number = std::get_if<double>(&data_);
  if (!number) return As<std::int64_t>("a whole number");
  // 3.0 gives 3, while 3.5 and NaN fail the first test. The second keeps the cast in range, as
  // converting a double beyond 64 bits is undefined.
  if (std::trunc(*number) != *number || std::abs(*number) >= 0x1p63) {
    throw ValueError(fmt::format("expected a whole number, got {}", *number));
  }
  return static_cast<std::int64_t>(*number);
}

const std::string& Value::AsText() const { return As<std::string>("a text"); }

const Value::List& Value::AsList() const { return As<List>("a list"); }

const Value::Map& Value::AsMap() const { return As<Map>("a table"); }

const ObjectHandle& Value::AsObject() const { return As<ObjectHandle>("an object"); }

std::string Value::ToString() const {
  switch (Kind()) {
    case ValueKind::Nil:
      return "";
    case ValueKind::Bool:
      return AsBool() ? "true" : "false";
    case ValueKind::Number:
      // Fourteen digits hide rounding noise: 0.1 + 0.2 prints as 0.3.
      return IsInteger() ? std::to_string(AsInteger()) : fmt::format("{:.14g}", AsNumber());
    case ValueKind::Text:
      return AsText();
    case ValueKind::Object:
      return AsObject().ref ? AsObject().ref->GetType().name : "";
    default:
      return "table";
  }
}

const Value& Value::operator[](std::string_view name) const {
  // Static, so the returned reference outlives the call and lookups can be chained through a
  // missing field.
  static const Value kNil;
  const Map* map = std::get_if<Map>(&data_);
  if (!map) return kNil;
  for (auto field = map->rbegin(); field != map->rend(); ++field) {
    if (field->first == name) return field->second;
  }
  return kNil;
}

}  // namespace host
