/*
 * Shows the translation of a key in a world text and renews it when the language changes. `Awake`
 * settles the font, translates the stored key or else the authored text, and joins
 * `LocalizationSystem`, which `OnDestroy` leaves again. `SetTextKey` remembers key and arguments
 * for `OnSwitchLanguage`, while `SetTextValue` forgets both, so a switch then changes nothing.
 */
#include "localization/components/localization_3d_text.h"

#include "host/base/type.h"
#include "localization/components/localization_text.h"
#include "localization/service/localization_system.h"

void Localization3DText::Describe(host::Type<Localization3DText>& type) {
  using Self = Localization3DText;
  type.AuthoredField("fontName", &Self::fontName);
  type.Property("text", &Self::GetText);
  type.Method("SetTextKey", [](Self& self, std::optional<std::string> key, host::RestArguments rest) {
    self.SetTextKey(std::move(key), ToTextArguments(std::move(rest)));
  });
  type.Method("SetTextValue", [](Self& self, const host::Value& value) { self.SetTextValue(value.ToString()); });
  type.Method("SetDirty", &Self::SetDirty);
  type.Method("OnSwitchLanguage", &Self::OnSwitchLanguage);
}

void Localization3DText::Awake() {
  WorldText::Awake();
  if (fontName.empty()) fontName = defaultFontName;
  LocalizationSystem& system = LocalizationSystem::Instance();
  // A font without a family in its name counts as fitting the current language and is kept; a
  // missing font or one of another family is replaced.
  if (!GetFont() || FamilyOf(*GetFont()).value_or(system.CurrentLanguage()) != system.CurrentLanguage())
    TakeLanguageFont();
  SetTextKey(m_key.value_or(GetText()), m_parameters);
  system.AddLocalization3DText(*this);
}

void Localization3DText::OnDestroy() {
  if (LocalizationSystem* system = LocalizationSystem::Existing()) system->RemoveLocalization3DText(*this);
  WorldText::OnDestroy();
}

// Both parameters are copies, so passing `m_key` and `m_parameters` themselves, as `Awake` does,
// is no conflict with the assignments below.
void Localization3DText::SetTextKey(std::optional<std::string> key, TextArguments parameters) {
  if (!key) return;
  SetText(LocalizationSystem::Instance().GetLocalizeValue(*key, parameters));
  m_key = std::move(key);
  m_parameters = std::move(parameters);
}

void Localization3DText::SetTextValue(std::string value) {
  m_key.reset();
  m_parameters.clear();
  SetText(std::move(value));
}

void Localization3DText::OnSwitchLanguage() {
  if (!m_key) return;
  TakeLanguageFont();
  SetTextKey(m_key, m_parameters);
}

void Localization3DText::TakeLanguageFont() {
  if (auto font = LocalizationSystem::Instance().GetFont(fontName)) SetFont(std::move(font));
}
