#pragma once

#include <string>
#include <string_view>

#include "host/base/value.h"

// JSON text to and from `Value`. Any thread may call these.
namespace host {

/// Throws `ValueError`, with the line and column, for text that is not JSON or is nested absurdly deep.
Value ParseJson(std::string_view text);

/// Compact JSON. Invalid UTF-8 is replaced; an object in the value is a `ValueError`.
std::string ToJson(const Value& value);

}  // namespace host
