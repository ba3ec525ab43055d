/*
 * Holds the base readers, which refuse by throwing, and the walk of `ValueInput` through lists and
 * maps. An error that escapes an inner value is rethrown at each level with its index or field
 * name in front, so the final message reads as a path such as `sizes: [2]: ...`.
 */
#include "host/base/input.h"

#include <cmath>

#include <fmt/core.h>

namespace host {

std::optional<WholeNumber> WholeNumber::From(double number) {
  // Not-a-number fails the range test. The upper bound is exclusive because 2^64 itself does not
  // fit in 64 bits, while -2^63 just fits a signed integer.
  if (!(number >= -0x1p63 && number < 0x1p64) || std::trunc(number) != number) return std::nullopt;
  // Goes through the signed type, as casting a negative double straight to unsigned is undefined.
  // -1 becomes 64 set bits with `negative` true.
  if (number < 0) return WholeNumber{static_cast<std::uint64_t>(static_cast<std::int64_t>(number)), true};
  return WholeNumber{static_cast<std::uint64_t>(number), false};
}

bool Input::AsBool() const { throw ValueError::Expected("a boolean", Kind()); }

double Input::AsNumber() const { throw ValueError::Expected("a number", Kind()); }

std::string_view Input::AsText() const { throw ValueError::Expected("a text", Kind()); }

void Input::ForEachElement(FunctionRef<void(const Input&)>) const { throw ValueError::Expected("a list", Kind()); }

void Input::ForEachField(FunctionRef<void(std::string_view, const Input&)>) const {
  throw ValueError::Expected("a table", Kind());
}

ObjectHandle Input::AsObject(const WantedType&) const { throw ValueError::Expected("an object", Kind()); }

std::optional<WholeNumber> ValueInput::AsWhole() const {
  if (value_.IsInteger()) return WholeNumber{static_cast<std::uint64_t>(value_.AsInteger()), value_.AsInteger() < 0};
  return Kind() == ValueKind::Number ? WholeNumber::From(value_.AsNumber()) : std::nullopt;
}

void ValueInput::ForEachElement(FunctionRef<void(const Input&)> read) const {
  const Value::List& list = value_.AsList();
  for (std::size_t i = 0; i < list.size(); ++i) {
    try {
      Descend(list[i], read);
    } catch (const ValueError& error) {
      throw ValueError(fmt::format("[{}]: {}", i, error.what()));
    }
  }
}

void ValueInput::ForEachField(FunctionRef<void(std::string_view, const Input&)> read) const {
  for (const auto& field : value_.AsMap()) {
    try {
      // `Descend` is virtual, so a derived input can keep its own way of reading for nested
      // values.
      Descend(field.second, [&](const Input& input) { read(field.first, input); });
    } catch (const ValueError& error) {
      throw ValueError(fmt::format("{}: {}", field.first, error.what()));
    }
  }
}

}  // namespace host
