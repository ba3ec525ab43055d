#pragma once

#include <memory>
#include <string>
#include <vector>

#include "localization/components/localization_text.h"

/// Gives the `LocalizationText` of its object the underlay that is authored for the current resource family. Main
/// thread only.
class LocalizationTextUnderlay final : public host::Component {
 public:
  /// Named like the families.
  enum class LanguageType { en, zh_hant, zh_hans, ru_ru, ja_jp, ko_kr, th_th, vi_vn };

  struct Underlay {
    static void Describe(host::Type<Underlay>& type);

    LocalizationTextUnderlay::LanguageType LanguageType = LocalizationTextUnderlay::LanguageType::en;
    host::Color UnderlayColor;
    host::Vector2 UnderlayOffse;
    float UnderlayDilat = 0;
    float UnderlaySoftness = 0;
  };

  static void Describe(host::Type<LocalizationTextUnderlay>& type);

  /// The last entry of the current family holds, or else the first.
  std::vector<Underlay> underlayList;

 private:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  void TakeMaterial();
  void Apply() const;

  host::Ref<LocalizationText> textView;
  /// The text's own material as it was at the wake, or at the last enabling under another family.
  std::shared_ptr<host::Material> fontMaterial;
  std::string baseFontName;
  host::Subscription subscription{};
};
