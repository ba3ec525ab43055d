/*
 * Turns a key and its arguments into the text to show. A lookup first chooses between the key and
 * its plural, then finds the text through Resolve, then fills in the arguments: ReplaceString does
 * so by position, FillNamed by name. Both pass the arguments they use through GetParameterString,
 * so an argument can itself be a key. Absent and empty texts are kept apart, because an empty
 * entry can still end a part of the search.
 */
#include "localization/service/text_lookup.h"

#include "host/base/type.h"
#include "localization/service/text_patterns.h"

namespace {

constexpr std::string_view kPluralChooser = "1";
constexpr std::string_view kExtraString = "extraString";

// Only nil counts as absent. An empty string is returned as a present text, and the callers rely
// on that difference.
std::optional<std::string> In(const host::ScriptTable& table, std::string_view key) {
  const auto value = table.Get<host::Value>(key);
  return value.IsNil() ? std::nullopt : std::optional(value.ToString());
}

const host::Value* Named(const NamedTextArguments& arguments, std::string_view name) {
  const auto found = std::ranges::find(arguments, name, &NamedTextArguments::value_type::first);
  return found == arguments.end() ? nullptr : &found->second;
}

}  // namespace

void TextLookup::Describe(host::Type<TextLookup>& type) {
  type.Constant("Regexstr", std::string(Regexstr));
  type.Constant("PatternStr", std::string(PatternStr));
  type.Property("Regexstr", [](const TextLookup&) { return Regexstr; });
  type.Property("PatternStr", [](const TextLookup&) { return PatternStr; });
  type.Property("CurrentLanguage", &TextLookup::CurrentLanguage);

  type.Method("InitContentTable", &TextLookup::InitContentTable);
  type.Method("InitHotFixContentTable", &TextLookup::InitHotFixContentTable);
  type.Method("InitDefaultContentTable", &TextLookup::InitDefaultContentTable);
  type.Method("InitHotFixDefaultContentTable", &TextLookup::InitHotFixDefaultContentTable);
  type.Method("AddChangedTempData", &TextLookup::AddChangedTempData);

  type.Method("GetLocalizeValue", [](const TextLookup& self, std::string_view key, host::RestArguments rest) {
    return self.GetLocalizeValue(key, ToTextArguments(std::move(rest)));
  });
  type.Method("GetLocalizeWithMultiValue",
              [](const TextLookup& self, std::string_view key, const host::ScriptTable& map) {
                return self.GetLocalizeWithMultiValue(key, map.Entries());
              });
  type.Method("GetParameterString", &TextLookup::GetParameterString);
  type.Method("GetLocalizeWithMultiValueWithTable", &TextLookup::GetLocalizeWithMultiValueWithTable);
  type.Method("GetTextKeyWithDesKey", &TextLookup::GetTextKeyWithDesKey);
  type.Method("GetTextKeyWithDesKeyWithoutRichText", &TextLookup::GetTextKeyWithDesKeyWithoutRichText);
}

void TextLookup::AddChangedTempData(const host::ScriptTable& table) {
  using Tables = std::vector<host::ScriptTable>;
  for (const host::ScriptTable& entry : table.As<Tables>()) {
    const auto language = entry.Get<std::string>("language");
    for (const host::ScriptTable& record : entry.Get<Tables>("data")) {
      const auto [key, text] = std::pair(In(record, "key"), In(record, "value"));
      // A record without a value stores an empty override, which makes Resolve go to the default
      // tables. A later record for the same language and key replaces the earlier one.
      if (key) m_localizationChangedTempDic[language][*key] = text.value_or("");
    }
  }
}

std::string TextLookup::GetLocalizeValue(std::string_view key, const TextArguments& parameters) const {
  if (!isTranslateKey) return std::string(key);
  const std::string chosen = CheckReplaceComplexKey(key, nullptr, parameters);
  Text text = Resolve(chosen);
  if (!text) return chosen;
  if (!parameters.empty()) {
    text = ReplaceString(std::move(*text), parameters);
    // ReplaceString reports a text with too many placeholders by an empty result, and the key is
    // shown instead.
    if (text->empty()) return chosen;
  }
  // This comes last, so a ruby tag that an argument brought in is converted too.
  return TextPatterns::RepalceRubyString(*text);
}

// Unlike Resolve, this asks the content before the hot fix and does not look at the overrides. An
// empty content text counts as missing, while an empty hot fix text is returned. An argument "5"
// that none of these tables has as a key stays "5".
std::string TextLookup::GetParameterString(const host::Value& param) const {
  const host::Object* object = param.Kind() == host::ValueKind::Object ? param.AsObject().ref.Get() : nullptr;
  const auto* nested = dynamic_cast<const LocalizationParam*>(object);
  const std::string own = nested ? nested->Text() : param.ToString();

  if (Text text = In(contentTable, own); text && !text->empty()) return *text;
  if (Text text = In(hotFixTable, own)) return *text;
  return Default(own).value_or(own);
}

std::string TextLookup::GetLocalizeWithMultiValue(std::string_view key, const NamedTextArguments& paramsDic) const {
  TextArguments values;
  for (const auto& entry : paramsDic) values.push_back(entry.second);
  // The plural is chosen here, while the arguments are at hand. The lookup below gets no
  // arguments, so it cannot add a second "_s", and it leaves the placeholders to FillNamed. With
  // the key "apple", the argument "1" = 3 and an "apple_s" in the tables, the text of "apple_s" is
  // fetched and its "{1}" becomes 3.
  const std::string chosen = CheckReplaceComplexKey(key, Named(paramsDic, kPluralChooser), values);

  std::string text = FillNamed(GetLocalizeValue(chosen), paramsDic);
  if (const host::Value* extra = Named(paramsDic, kExtraString); extra && isTranslateKey) text += extra->ToString();
  return text;
}

std::string TextLookup::GetLocalizeWithMultiValueWithTable(std::string_view key, const host::ScriptTable& luaTable,
                                                           const std::optional<std::string>& extraString) const {
  return luaTable ? GetLocalizeWithMultiValue(key, NamedArgumentsOf(luaTable, extraString)) : std::string(key);
}

std::string TextLookup::GetTextKeyWithDesKey(const std::optional<std::string>& key,
                                             const host::ScriptTable& paramluaTable,
                                             const host::ScriptTable& extraLuaTable) const {
  if (!key) return "";
  std::string text = GetLocalizeWithMultiValue(*key, paramluaTable.Entries());
  if (!extraLuaTable) host::SharedLog::Error("Please check Terminology");

  NamedTextArguments terms;
  for (const auto& [name, termKey] : extraLuaTable.Entries()) {
    // The test is for the bare name, which spares the lookup of terms that cannot occur; FillNamed
    // then replaces only "{name}". The arguments are already filled in, so one of them can bring
    // in a term.
    if (host::Contains(text, name)) terms.emplace_back(name, GetLocalizeValue(termKey.ToString()));
  }
  return FillNamed(std::move(text), terms);
}

std::string TextLookup::GetTextKeyWithDesKeyWithoutRichText(const std::optional<std::string>& key,
                                                            const host::ScriptTable& paramluaTable,
                                                            const host::ScriptTable& extraLuaTable) const {
  return TextPatterns::WithoutRichText(GetTextKeyWithDesKey(key, paramluaTable, extraLuaTable));
}

NamedTextArguments TextLookup::NamedArgumentsOf(const host::ScriptTable& luaTable,
                                                const std::optional<std::string>& extraString) {
  NamedTextArguments arguments = luaTable.Entries();
  if (extraString && !extraString->empty()) {
    // Named returns the first match, so an entry of the table would otherwise win over the string
    // given here.
    std::erase_if(arguments, [](const auto& entry) { return entry.first == kExtraString; });
    arguments.emplace_back(kExtraString, *extraString);
  }
  return arguments;
}

TextLookup::Text TextLookup::Override(std::string_view key) const {
  const auto language = m_localizationChangedTempDic.find(currentLanguage);
  if (language == m_localizationChangedTempDic.end()) return std::nullopt;
  const auto text = language->second.find(key);
  return text == language->second.end() ? Text() : text->second;
}

TextLookup::Text TextLookup::Default(std::string_view key) const {
  // An empty text among the hot fix defaults counts as found and hides the one in the plain
  // defaults.
  const Text text = In(defaultHotFixTable, key);
  return text ? text : In(defaultContentTable, key);
}

// An empty override or hot fix does not fall through to the content: it goes straight to the defaults.
TextLookup::Text TextLookup::Resolve(std::string_view key) const {
  Text text = Override(key);
  if (!text) text = In(hotFixTable, key);
  // While there is no content table, a key without override or hot fix is its own text, and the
  // defaults are not asked unless it is empty.
  if (!text) text = contentTable ? In(contentTable, key) : Text(key);
  return text && !text->empty() ? text : Default(key);
}

std::string TextLookup::CheckReplaceComplexKey(std::string_view key, const host::Value* deciding,
                                               const TextArguments& parameters) const {
  const std::string plural = fmt::format("{}_s", key);
  if (parameters.empty() ||
      !(Override(plural) || In(contentTable, plural) || In(hotFixTable, plural) || Default(plural))) {
    return std::string(key);
  }
  const auto several = [this](const host::Value& value) { return host::ParseInt(GetParameterString(value)) > 1; };
  // A deciding argument that is not nil settles the choice alone; otherwise one argument above 1
  // is enough. The number is read from the looked-up text of the argument: 1 keeps the key, 2
  // gives the plural.
  const bool is_plural = deciding && !deciding->IsNil() ? several(*deciding) : std::ranges::any_of(parameters, several);
  return is_plural ? plural : std::string(key);
}

// Needs at least one argument, which GetLocalizeValue ensures. "Got {0}" with 5 and 7 becomes "Got
// 5" and then "Got 57".
std::string TextLookup::ReplaceString(std::string text, const TextArguments& parameters) const {
  const std::vector<std::string_view> placeholders = TextPatterns::FindPlaceholders(text);
  // Occurrences are counted, not different names, so a text with "{0}" twice is refused as well.
  if (placeholders.size() > 1) return "";
  // The placeholders point into the old text, so once it is replaced only their number may be
  // used.
  if (!placeholders.empty())
    text = host::ReplaceAll(text, placeholders.front(), GetParameterString(parameters.front()));
  for (const host::Value& unused : std::span(parameters).subspan(placeholders.size()))
    text += GetParameterString(unused);
  return text;
}

std::string TextLookup::FillNamed(std::string text, const NamedTextArguments& arguments) const {
  // The arguments are filled in one after another, so a value that contains the placeholder of a
  // later argument is filled in turn.
  for (const auto& [name, value] : arguments)
    text = host::ReplaceAll(text, "{" + name + "}", GetParameterString(value));
  return text;
}
