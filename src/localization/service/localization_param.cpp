/*
 * Keeps a key with its arguments and asks `LocalizationSystem` for the text when `Text` is read.
 * Arguments from scripts pass through `ToTextArguments`, both at creation and at a later change.
 */
#include "localization/service/localization_param.h"

#include "host/base/type.h"
#include "localization/service/localization_system.h"

TextArguments ToTextArguments(host::RestArguments rest) {
  // Only a lone table is unpacked: ({1, 2}) gives two arguments, while ({1}, 2) stays a table and
  // a number.
  if (rest.values.size() == 1 && host::IsScriptTable(rest.values.front())) {
    return host::Read<host::ScriptTable>(rest.values.front()).As<TextArguments>();
  }
  return std::move(rest.values);
}

void LocalizationParam::Describe(host::Type<LocalizationParam>& type) {
  type.Static("New", [](std::optional<std::string> key, host::RestArguments rest) {
    return std::make_shared<LocalizationParam>(std::move(key), ToTextArguments(std::move(rest)));
  });
  type.Method("SetTextKey", [](LocalizationParam& self, std::optional<std::string> key, host::RestArguments rest) {
    self.SetTextKey(std::move(key), ToTextArguments(std::move(rest)));
  });
  type.Property("Text", &LocalizationParam::Text);
}

LocalizationParam::LocalizationParam(std::optional<std::string> key, TextArguments parameters) {
  SetTextKey(std::move(key), std::move(parameters));
}

void LocalizationParam::SetTextKey(std::optional<std::string> key, TextArguments parameters) {
  if (key) m_key = std::move(*key);
  // Replaced even when the key is kept, so a call without arguments drops the old ones.
  m_parameters = std::move(parameters);
}

std::string LocalizationParam::Text() const {
  // One that is, at whatever remove, its own argument contributes its key there.
  if (std::exchange(m_isReading, true)) return m_key;
  std::string text = m_key;
  host::LogExceptions(
      [&] { text = LocalizationSystem::Instance().GetLocalizeValue(m_key, TextArguments(m_parameters)); });
  // Reached even when the lookup throws, since the exception is logged above. Otherwise the flag
  // would stay set and later reads would return the bare key.
  m_isReading = false;
  return text;
}
