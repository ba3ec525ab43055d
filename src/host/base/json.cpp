/*
 * Turns JSON text into a `Value` and back. Parsing builds no intermediate document: the library
 * calls `ValueBuilder` for each token, open containers wait on a stack, and a finished one is
 * added to the container below it. Writing goes the other way by recursion through `Convert`, then
 * dumps the result.
 */
#include "host/base/json.h"

#include <limits>

#include <nlohmann/json.hpp>

namespace host {
namespace {

using Json = nlohmann::ordered_json;

/// Whatever walks a document does so recursively; this keeps a hostile one from overflowing the stack.
constexpr std::size_t kDeepestNesting = 256;

/// Builds the value straight from the parser's events.
class ValueBuilder final : public Json::json_sax_t {
 public:
  Value Take() { return std::move(result_); }

  bool null() override { return Add({}); }
  bool boolean(bool value) override { return Add(value); }
  bool number_integer(std::int64_t value) override { return Add(value); }
  bool number_unsigned(std::uint64_t value) override {
    // A number beyond the signed 64-bit range is kept as a double, which rounds: 2^64 - 1 becomes
    // 2^64.
    return std::in_range<std::int64_t>(value) ? Add(value) : Add(static_cast<double>(value));
  }
  bool number_float(double value, const std::string&) override { return Add(value); }
  bool string(std::string& value) override { return Add(std::move(value)); }
  bool binary(Json::binary_t&) override { return false; }

  bool start_array(std::size_t) override { return Open(Value::List()); }
  bool start_object(std::size_t) override { return Open(Value::Map()); }
  bool key(std::string& name) override {
    // Reserves the field with an empty value, which the next `Add` at this level fills in. A
    // repeated name gets a second entry.
    std::get<Value::Map>(open_.back()).emplace_back(std::move(name), Value());
    return true;
  }
  bool end_array() override { return Close(); }
  bool end_object() override { return Close(); }

  bool parse_error(std::size_t, const std::string&, const Json::exception& error) override {
    const std::string_view text = error.what();
    // Drops the library's bracketed tag from the front. With no bracket, `npos + 1` wraps to 0 and
    // the whole text stays.
    throw ValueError("not JSON:" + std::string(text.substr(text.find(']') + 1)));
  }

 private:
  using Container = std::variant<Value::List, Value::Map>;

  // For `{"a":[1]}`, 1 goes into the open list, the closed list into the slot of `a`, and the
  // closed map, with nothing left open, becomes the result.
  bool Add(Value value) {
    if (open_.empty()) {
      result_ = std::move(value);
    } else if (auto* list = std::get_if<Value::List>(&open_.back())) {
      list->push_back(std::move(value));
    } else {
      std::get<Value::Map>(open_.back()).back().second = std::move(value);
    }
    return true;
  }

  bool Open(Container container) {
    // 256 containers may be open at once; the 257th throws.
    if (open_.size() == kDeepestNesting) throw ValueError("the JSON is nested too deeply");
    open_.push_back(std::move(container));
    return true;
  }

  bool Close() {
    Value value = std::visit([](auto& container) { return Value(std::move(container)); }, open_.back());
    // Popped before `Add`, which takes the top of the stack to be the parent.
    open_.pop_back();
    return Add(std::move(value));
  }

  std::vector<Container> open_;
  Value result_;
};

Json Convert(const Value& value) {
  switch (value.Kind()) {
    case ValueKind::Nil:
      return nullptr;
    case ValueKind::Bool:
      return value.AsBool();
    case ValueKind::Number:
      // Integers stay integers, so that large ones keep all their digits. The library writes
      // infinities and not-a-number as null.
      return value.IsInteger() ? Json(value.AsInteger()) : Json(value.AsNumber());
    case ValueKind::Text:
      return value.AsText();
    case ValueKind::List: {
      Json list = Json::array();
      for (const Value& element : value.AsList()) list.push_back(Convert(element));
      return list;
    }
    case ValueKind::Map: {
      Json map = Json::object();
      // A repeated name keeps its first position and takes the last value.
      for (const auto& [name, field] : value.AsMap()) map[name] = Convert(field);
      return map;
    }
    default:
      throw ValueError::Expected("a value that JSON can hold", value.Kind());
  }
}

}  // namespace

Value ParseJson(std::string_view text) {
  ValueBuilder builder;
  Json::sax_parse(text, &builder);
  return builder.Take();
}

std::string ToJson(const Value& value) { return Convert(value).dump(-1, ' ', false, Json::error_handler_t::replace); }

}  // namespace host
