#pragma once

#include <optional>
#include <string>
#include <vector>

#include "host/gui/text.h"
#include "host/script/script_handles.h"
#include "localization/service/localization_param.h"

/// UI text whose authored text is its key. It takes the font and material of the current language and, while it shows a
/// key and not a literal, follows a switch of language. A setter given no key does nothing. Main thread only.
class LocalizationText final : public host::RichText {
 public:
  using Key = std::optional<std::string>;

  enum class FontSizeType { None = 1, LargeTitle_41, CommonTitle_35, CommonText_26, SmallText_22 };
  enum class TextMaterialType { None, Underlay_1, Shadow, Underlay_2, Title, CodexNew, Title2, NumberUnderlay };

  static void Describe(host::Type<LocalizationText>& type);

  void SetTextKey(Key key, TextArguments parameters = {}) {
    SetTextKeyWithPrefix({}, std::move(key), std::move(parameters));
  }
  void SetTextKeyWithPrefix(Key prefix, Key key, TextArguments parameters);
  void SetTextKeyByLuaTable(Key key, const host::ScriptTable& luaTable);
  void SetTextKeyWithMultiValue(Key key, const host::ScriptTable& luaTable, const Key& extraString);
  void SetTextKeyWithMultiValueAndPrefix(Key prefix, Key key, const host::ScriptTable& luaTable,
                                         const Key& extraString);

  // These three show a literal.
  void SetTextKeyWithDesKey(const Key& key, const host::ScriptTable& paramluaTable,
                            const host::ScriptTable& extraLuaTable);
  void SetTextKeyWithDesKeyWithoutRichText(const Key& key, const host::ScriptTable& paramluaTable,
                                           const host::ScriptTable& extraLuaTable);
  void SetTextValue(std::string_view value);

  void OnSwitchLanguage();

  /// All the styles together.
  void SetFontStyle(const std::vector<int>& styles);

  /// This text's own copy of its material; null when it has none.
  std::shared_ptr<host::Material> FontMaterial() { return OwnMaterial(); }
  void SetFontMaterial(std::shared_ptr<host::Material> material) { SetMaterial(std::move(material)); }

  /// What every text goes through before it is shown: "\\u00e9" becomes "é".
  static std::string Decode(std::string_view s);

  /// Raised after every change of material.
  host::Event<> OnShaderUpdate;

  /// A text of the loading screens: it never shows a key, and keeps the font that its first literal finds.
  bool isLoadingText = false;
  /// Without the "@" and the family.
  std::string fontName;
  /// Only scripts read it.
  FontSizeType sizeType = FontSizeType::None;
  TextMaterialType textMaterialType = TextMaterialType::None;

 private:
  void Awake() override;
  void OnDestroy() override;

  void TakeLanguageFont();
  void CheckCurrentLanguage();
  void CheckCurrentLanguageShaderType();
  void ShowKey();
  void SetMyText(std::string_view text) { SetText(m_prefix + Decode(text)); }

  Key m_key;
  std::string m_prefix;
  TextArguments m_parameters;
  NamedTextArguments m_paramDict;
  bool m_isAlreadySetMaterialType = false;
  /// The handlers that scripts have added, so that they can remove them by function.
  std::vector<std::pair<host::ScriptFunction, host::Subscription>> m_scriptHandlers;
};

/// The part of a font's name after its "@"; none when it has no such part.
std::optional<std::string_view> FamilyOf(const host::FontAsset& font);
