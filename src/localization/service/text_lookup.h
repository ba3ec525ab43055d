#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "host/base/text.h"
#include "host/script/script_handles.h"
#include "localization/service/localization_param.h"

/// The text tables, and the rules that turn a key and its arguments into the text to show. A lookup never fails: what
/// no table has comes back as its key. It is the base of `LocalizationSystem`. Main thread only.
class TextLookup : public host::Object {
 public:
  static constexpr const char* Regexstr = "<[^>]*>";
  static constexpr const char* PatternStr = "\\[|]";

  static void Describe(host::Type<TextLookup>& type);

  const std::string& CurrentLanguage() const { return currentLanguage; }

  void InitContentTable(host::ScriptTable table) { contentTable = std::move(table); }
  void InitHotFixContentTable(host::ScriptTable table) { hotFixTable = std::move(table); }
  void InitDefaultContentTable(host::ScriptTable table) { defaultContentTable = std::move(table); }
  void InitHotFixDefaultContentTable(host::ScriptTable table) { defaultHotFixTable = std::move(table); }

  /// Merges overrides, which win over every table: a list of `{language = code, data = {{key =, value =}, ...}}`.
  void AddChangedTempData(const host::ScriptTable& table);

  /// Override, hot fix, content; then the two default tables; then the key. The arguments fill one placeholder, and the
  /// rest are appended; a text with more placeholders needs the named form, and gives the key here.
  std::string GetLocalizeValue(std::string_view key, const TextArguments& parameters = {}) const;

  /// The text that an argument contributes. It is itself looked up as a key, in the content table first.
  std::string GetParameterString(const host::Value& param) const;

  /// Fills "{name}". The argument "1" chooses the plural, and "extraString" is appended.
  std::string GetLocalizeWithMultiValue(std::string_view key, const NamedTextArguments& paramsDic) const;
  std::string GetLocalizeWithMultiValueWithTable(std::string_view key, const host::ScriptTable& luaTable,
                                                 const std::optional<std::string>& extraString) const;

  /// The named form, and then the terminology table, from term name to the term's key.
  std::string GetTextKeyWithDesKey(const std::optional<std::string>& key, const host::ScriptTable& paramluaTable,
                                   const host::ScriptTable& extraLuaTable) const;
  std::string GetTextKeyWithDesKeyWithoutRichText(const std::optional<std::string>& key,
                                                  const host::ScriptTable& paramluaTable,
                                                  const host::ScriptTable& extraLuaTable) const;

  /// A table's entries, with "extraString" when that is not empty.
  static NamedTextArguments NamedArgumentsOf(const host::ScriptTable& luaTable,
                                             const std::optional<std::string>& extraString);

 protected:
  std::string currentLanguage;
  /// While false, every key is its own text.
  bool isTranslateKey = true;
  host::TextMap<host::TextMap<std::string>> m_localizationChangedTempDic;

 private:
  using Text = std::optional<std::string>;

  Text Override(std::string_view key) const;
  Text Default(std::string_view key) const;
  Text Resolve(std::string_view key) const;
  /// The plural key when there is one and the deciding argument, or without one any argument, is above 1.
  std::string CheckReplaceComplexKey(std::string_view key, const host::Value* deciding,
                                     const TextArguments& parameters) const;
  std::string ReplaceString(std::string text, const TextArguments& parameters) const;
  std::string FillNamed(std::string text, const NamedTextArguments& arguments) const;

  host::ScriptTable contentTable;
  host::ScriptTable hotFixTable;
  host::ScriptTable defaultHotFixTable;
  host::ScriptTable defaultContentTable;
};
