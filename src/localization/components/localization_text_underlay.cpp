/*
 * Chooses the underlay entry for the current resource family and writes it into the material of
 * the text beside it. `Awake` finds the text and takes its material, `OnEnable` applies the entry
 * and subscribes to the text's material changes, and `OnDisable` ends the subscription. `Apply`
 * works on the material held here and does nothing without one or with an empty list.
 */
#include "localization/components/localization_text_underlay.h"

#include "host/base/type.h"
#include "localization/service/localization_system.h"

namespace {

std::string CurrentFamily() { return LocalizationSystem::Instance().GetResourceName(); }

// The table is indexed by the value of `LanguageType` and must keep its order: `ja_jp` is 4 and
// matches the family "ja_jp". An authored value beyond the table matches no family.
bool IsFor(const LocalizationTextUnderlay::Underlay& underlay, std::string_view family) {
  constexpr std::string_view kFamilies[] = {"en", "zh_hant", "zh_hans", "ru_ru", "ja_jp", "ko_kr", "th_th", "vi_vn"};
  const auto index = static_cast<std::size_t>(underlay.LanguageType);
  return index < std::size(kFamilies) && kFamilies[index] == family;
}

}  // namespace

void LocalizationTextUnderlay::Underlay::Describe(host::Type<Underlay>& type) {
  type.Authored("LanguageType", &Underlay::LanguageType);
  type.Authored("UnderlayColor", &Underlay::UnderlayColor);
  type.Authored("UnderlayOffse", &Underlay::UnderlayOffse);
  type.Authored("UnderlayDilat", &Underlay::UnderlayDilat);
  type.Authored("UnderlaySoftness", &Underlay::UnderlaySoftness);
}

void LocalizationTextUnderlay::Describe(host::Type<LocalizationTextUnderlay>& type) {
  type.Authored("underlayList", &LocalizationTextUnderlay::underlayList);
}

void LocalizationTextUnderlay::Awake() {
  textView = Owner().GetComponent<LocalizationText>();
  TakeMaterial();
}

void LocalizationTextUnderlay::OnEnable() {
  if (baseFontName != CurrentFamily()) TakeMaterial();
  Apply();
  subscription = textView->OnShaderUpdate.Add(host::Guarded(this, &LocalizationTextUnderlay::Apply));
}

void LocalizationTextUnderlay::OnDisable() {
  // The text may be gone before this component is disabled, so the reference is tested first.
  if (textView) textView->OnShaderUpdate.Remove(subscription);
}

void LocalizationTextUnderlay::TakeMaterial() {
  fontMaterial = textView->FontMaterial();
  baseFontName = CurrentFamily();
}

void LocalizationTextUnderlay::Apply() const {
  if (!fontMaterial || underlayList.empty()) return;
  const std::string family = CurrentFamily();
  const Underlay* chosen = &underlayList.front();
  for (const Underlay& underlay : underlayList) {
    // There is no early exit: with entries for en, ru_ru and ru_ru, the family "ru_ru" gets the
    // third, and "ko_kr" keeps the first.
    if (IsFor(underlay, family)) chosen = &underlay;
  }
  fontMaterial->SetColor("_UnderlayColor", chosen->UnderlayColor);
  fontMaterial->SetFloat("_UnderlayOffsetX", chosen->UnderlayOffse.x);
  fontMaterial->SetFloat("_UnderlayOffsetY", chosen->UnderlayOffse.y);
  fontMaterial->SetFloat("_UnderlayDilate", chosen->UnderlayDilat);
  fontMaterial->SetFloat("_UnderlaySoftness", chosen->UnderlaySoftness);
}
