#include "update/utils/config_text.h"

#include <fmt/core.h>

#include "host/base/files.h"
#include "host/base/json.h"

std::string_view WithoutByteOrderMark(std::string_view text) {
  constexpr std::string_view kMark = "\xEF\xBB\xBF";
  return text.substr(text.starts_with(kMark) ? kMark.size() : 0);
}

host::Value ParseConfigJson(std::string_view text) { return host::ParseJson(WithoutByteOrderMark(text)); }

std::string ScalarText(const host::Value& value) {
  return value.Kind() == host::ValueKind::Number ? value.ToString() : value.AsText();
}

TextTable ReadTextTable(const host::Value& object) {
  TextTable table;
  for (const auto& [key, value] : object.AsMap()) table[key] = ScalarText(value);
  return table;
}

std::string TextOr(const TextTable& table, std::string_view key) {
  const auto found = table.find(key);
  return found == table.end() ? "" : found->second;
}

void RequireSafePackageName(std::string_view name) {
  if (!host::StaysInside(name)) {
    throw host::ValueError(fmt::format("the package name '{}' would lead outside its folder", name));
  }
}
