#pragma once

#include <map>
#include <string>
#include <string_view>

#include "host/base/value.h"

// What the configurations of both kinds of package have in common. Any thread.

using TextTable = std::map<std::string, std::string, std::less<>>;

/// Files that were saved from an editor often begin with a byte-order mark.
std::string_view WithoutByteOrderMark(std::string_view text);

/// JSON that may begin with a byte-order mark. Throws `host::ValueError`.
host::Value ParseConfigJson(std::string_view text);

/// A text, or a number as its text. Throws `host::ValueError` for any other kind.
std::string ScalarText(const host::Value& value);

/// A JSON object of such scalars. Throws `host::ValueError`.
TextTable ReadTextTable(const host::Value& object);

/// Empty when the table has no such key.
std::string TextOr(const TextTable& table, std::string_view key);

/// Throws `host::ValueError` for a package name that would lead outside the folder that it is joined to.
void RequireSafePackageName(std::string_view name);
