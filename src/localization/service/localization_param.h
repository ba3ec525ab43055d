#pragma once

#include <optional>
#include <string>

#include "host/base/value.h"

/// The positional arguments of a lookup.
using TextArguments = host::Value::List;
/// The named ones, in the order in which they are filled in.
using NamedTextArguments = host::Value::Map;

/// What a script gave as trailing arguments; a lone table stands for its array part.
TextArguments ToTextArguments(host::RestArguments rest);

/// An argument whose text is itself a key, with arguments of its own. Scripts make and own it. Main thread only.
class LocalizationParam final : public host::Object {
 public:
  static void Describe(host::Type<LocalizationParam>& type);

  explicit LocalizationParam(std::optional<std::string> key, TextArguments parameters = {});

  /// A missing key keeps the one it has.
  void SetTextKey(std::optional<std::string> key, TextArguments parameters);

  /// Looked up afresh at every read.
  std::string Text() const;

 private:
  std::string m_key;
  TextArguments m_parameters;
  mutable bool m_isReading = false;
};
