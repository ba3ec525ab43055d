/*
 * Shows a translated key or a fixed value as rich text, with a font and material that follow the
 * current language. `SetTextKeyWithPrefix` and `SetTextKeyWithMultiValueAndPrefix` store a key
 * with positional or named arguments, and `ShowKey` translates it, again after each
 * `OnSwitchLanguage`. `SetTextValue` clears that state, so a switch then renews just font and
 * material. `Awake` prepares all this and joins `LocalizationSystem`, except for a loading text,
 * which gets its font and material at its first `SetTextValue`.
 */
#include "localization/components/localization_text.h"

#include <numeric>

#include "host/base/type.h"
#include "localization/service/localization_system.h"
#include "localization/service/text_patterns.h"
#include "resources/facade/load_manager.h"

namespace {

LocalizationSystem& System() { return LocalizationSystem::Instance(); }

// The enumerator's number is the index, so the table must keep the order of the enumeration. 2
// gives "Shadow"; 8 lies past the end and gives "8".
std::string SuffixOf(LocalizationText::TextMaterialType type) {
  constexpr const char* kSuffixes[] = {"",      "Underlay", "Shadow", "UnlockShow",
                                       "Title", "CodexNew", "Title2", "NumberUnderlay"};
  const int number = static_cast<int>(type);
  return number >= 0 && number < std::ssize(kSuffixes) ? kSuffixes[number] : std::to_string(number);
}

}  // namespace

// The family is the part after the first `@`: `Arial@en` gives `en`, and plain `Arial` gives none.
std::optional<std::string_view> FamilyOf(const host::FontAsset& font) {
  const std::vector<std::string_view> parts = host::Split(font.Name(), '@');
  return parts.size() > 1 ? std::optional(parts[1]) : std::nullopt;
}

void LocalizationText::Describe(host::Type<LocalizationText>& type) {
  using Self = LocalizationText;
  type.AuthoredField("isLoadingText", &Self::isLoadingText);
  type.AuthoredField("fontName", &Self::fontName);
  type.AuthoredField("sizeType", &Self::sizeType);
  type.AuthoredField("textMaterialType", &Self::textMaterialType);
  type.Property("fontMaterial", &Self::FontMaterial, &Self::SetFontMaterial);

  type.Method("SetTextKey", [](Self& self, Key key, host::RestArguments rest) {
    self.SetTextKey(std::move(key), ToTextArguments(std::move(rest)));
  });
  type.Method("SetTextKeyWithPrefix", [](Self& self, Key prefix, Key key, host::RestArguments rest) {
    self.SetTextKeyWithPrefix(std::move(prefix), std::move(key), ToTextArguments(std::move(rest)));
  });
  type.Method("SetTextKeyByLuaTable", &Self::SetTextKeyByLuaTable);
  type.Method("SetTextKeyWithMultiValue", &Self::SetTextKeyWithMultiValue);
  type.Method("SetTextKeyWithMultiValueAndPrefix", &Self::SetTextKeyWithMultiValueAndPrefix);
  type.Method("SetTextKeyWithDesKey", &Self::SetTextKeyWithDesKey);
  type.Method("SetTextKeyWithDesKeyWithoutRichText", &Self::SetTextKeyWithDesKeyWithoutRichText);
  type.Method("SetTextValue", [](Self& self, const host::Value& value) { self.SetTextValue(value.ToString()); });
  type.Method("OnSwitchLanguage", &Self::OnSwitchLanguage);
  type.Method("SetFontStyle", &Self::SetFontStyle);
  type.Static("Decode", &Decode);

  // The handler is stored beside the token that `Add` returns, since removal needs the token but a
  // script can name just its function. The lambda's copy of the handle keeps the function
  // referenced. Adding a function twice makes it run twice.
  type.Method("AddOnShaderUpdate", [](Self& self, const host::ScriptFunction& function) {
    self.m_scriptHandlers.emplace_back(function, self.OnShaderUpdate.Add([function] { function.Call(); }));
  });
  type.Method("RemoveOnShaderUpdate", [](Self& self, const host::ScriptFunction& function) {
    auto& handlers = self.m_scriptHandlers;
    // The search runs from the back, so one call undoes the latest addition: after adding f, g, f
    // it leaves f, g.
    const auto last =
        std::find_if(handlers.rbegin(), handlers.rend(), [&](const auto& added) { return added.first == function; });
    if (last == handlers.rend()) return;
    self.OnShaderUpdate.Remove(last->second);
    // The base of a reverse iterator lies one element further on, hence the `std::next`: for a
    // match at index 2 of three, `last.base()` is the end and `std::next(last).base()` is index 2.
    handlers.erase(std::next(last).base());
  });
}

// The handler covers the whole body: a failure is logged here and still reaches the caller.
void LocalizationText::Awake() try {
  if (isLoadingText) return RichText::Awake();
  if (!GetFont()) TakeLanguageFont();
  SetSpriteAsset(System().GetSpriteAsset());
  RichText::Awake();

  // A key that was set while the object was inactive stays: the text is then its translation, and no key.
  if (!m_key) m_key = GetText();
  // Ends in `ShowKey`, which reads `*m_key`, so the key must be settled before this call.
  CheckCurrentLanguage();
  System().AddLocalizationText(*this);
  CheckCurrentLanguageShaderType();
} catch (const std::exception& failure) {
  host::SharedLog::Error("{}", failure.what());
  throw;
}

void LocalizationText::OnDestroy() {
  if (LocalizationSystem* system = LocalizationSystem::Existing()) system->RemoveLocalizationText(*this);
  RichText::OnDestroy();
}

void LocalizationText::SetTextKeyWithPrefix(Key prefix, Key key, TextArguments parameters) {
  // No key leaves the text, and any key set earlier, as they are.
  if (!key) return;
  // `ShowKey` prefers named arguments whenever there are some, so leftovers from an earlier call
  // would displace the new positional ones.
  m_paramDict.clear();
  m_prefix = prefix.value_or("");
  m_key = std::move(key);
  m_parameters = std::move(parameters);
  ShowKey();
}

void LocalizationText::SetTextKeyByLuaTable(Key key, const host::ScriptTable& luaTable) {
  // An empty table handle gives an empty `TextArguments`, and the key is shown without arguments.
  SetTextKey(std::move(key), luaTable.As<TextArguments>());
}

void LocalizationText::SetTextKeyWithMultiValue(Key key, const host::ScriptTable& luaTable, const Key& extraString) {
  SetTextKeyWithMultiValueAndPrefix({}, std::move(key), luaTable, extraString);
}

void LocalizationText::SetTextKeyWithMultiValueAndPrefix(Key prefix, Key key, const host::ScriptTable& luaTable,
                                                         const Key& extraString) {
  // Without a table the key goes on alone; the prefix and `extraString` are dropped.
  if (!key || !luaTable) return SetTextKey(std::move(key));
  // The table is read before any member changes, so an error thrown there leaves the previous key
  // in force. When it yields no names, `ShowKey` takes the positional way with no arguments.
  m_paramDict = TextLookup::NamedArgumentsOf(luaTable, extraString);
  m_parameters.clear();
  m_prefix = prefix.value_or("");
  m_key = std::move(key);
  ShowKey();
}

void LocalizationText::SetTextKeyWithDesKey(const Key& key, const host::ScriptTable& paramluaTable,
                                            const host::ScriptTable& extraLuaTable) {
  // The finished text is stored as a fixed value and no key is kept, so a language switch does not
  // translate it again.
  SetTextValue(System().GetTextKeyWithDesKey(key, paramluaTable, extraLuaTable));
}

void LocalizationText::SetTextKeyWithDesKeyWithoutRichText(const Key& key, const host::ScriptTable& paramluaTable,
                                                           const host::ScriptTable& extraLuaTable) {
  SetTextValue(System().GetTextKeyWithDesKeyWithoutRichText(key, paramluaTable, extraLuaTable));
}

void LocalizationText::SetTextValue(std::string_view value) {
  // Makes up for what `Awake` skips in a loading text. `std::exchange` sets the flag and returns
  // its old value, so this happens once; other texts stop at the first condition and leave the
  // flag alone.
  if (isLoadingText && !std::exchange(m_isAlreadySetMaterialType, true)) {
    TakeLanguageFont();
    CheckCurrentLanguageShaderType();
  }
  m_key.reset();
  m_prefix.clear();
  m_parameters.clear();
  m_paramDict.clear();
  SetMyText(value);
}

void LocalizationText::OnSwitchLanguage() {
  TakeLanguageFont();
  CheckCurrentLanguageShaderType();
  if (m_key) ShowKey();
}

void LocalizationText::SetFontStyle(const std::vector<int>& styles) {
  // Styles are bit flags, joined with "or" so that duplicates do no harm: {1, 2} gives 3, {1, 1}
  // stays 1, and an empty list gives 0.
  RichText::SetFontStyle(std::reduce(styles.begin(), styles.end(), 0, std::bit_or()));
}

std::string LocalizationText::Decode(std::string_view s) { return TextPatterns::DecodeEscapes(s); }

// Without that font it goes on with the one it has.
void LocalizationText::TakeLanguageFont() {
  if (auto font = System().GetFont(fontName)) SetFont(std::move(font));
}

// A font without a family is reported but kept, and one of another language is replaced. The text
// is shown in every case, even with no font.
void LocalizationText::CheckCurrentLanguage() {
  if (const auto& font = GetFont()) {
    const std::optional<std::string_view> family = FamilyOf(*font);
    if (!family) {
      host::SharedLog::Error("the way using the font is wrong,font name is {}, gamobject is {}", font->Name(), Name());
    } else if (*family != System().CurrentLanguage()) {
      TakeLanguageFont();
    }
  }
  ShowKey();
}

void LocalizationText::CheckCurrentLanguageShaderType() {
  if (textMaterialType != TextMaterialType::None) {
    SetFontMaterial(ZephonEngine::LoadManager::Instance().GetMaterial(
        fmt::format("{0}/{1}/{2}@{1}_{3}.mat", System().fontPath, System().GetResourceName(), fontName,
                    SuffixOf(textMaterialType))));
  } else if (GetFont()) {
    // Without a material type the font's own material applies, so this has to run after the font
    // has been changed.
    SetFontMaterial(GetFont()->material);
  }
  // Raised on both ways, also when there was no font to take a material from.
  OnShaderUpdate.Raise();
}

// On copies: a table's metatable may run a script, which may set this text again.
void LocalizationText::ShowKey() {
  // Needs a key, as reading an empty optional is undefined; the callers here set or test it first.
  const std::string key = *m_key;
  SetMyText(m_paramDict.empty() ? System().GetLocalizeValue(key, TextArguments(m_parameters))
                                : System().GetLocalizeWithMultiValue(key, NamedTextArguments(m_paramDict)));
}
