/*
 * Adds the localization classes and their enumerations to the host's type registry, giving each
 * class its name and its base. `RegisterLocalizationTypes` is the way in and leaves the
 * enumerations to a helper at its end. The enumerators are listed by hand as pairs of name and
 * value, so one that is added to an enum in its header must be added to its list here as well.
 */
#include "localization/localization_types.h"

#include "host/base/type.h"
#include "localization/components/localization_3d_text.h"
#include "localization/components/localization_text_link.h"
#include "localization/components/localization_text_underlay.h"
#include "localization/components/no_breaking_space_text_component.h"
#include "localization/service/localization_system.h"

namespace {

void RegisterEnumerations(host::TypeRegistry& types) {
  using Size = LocalizationText::FontSizeType;
  // The values run from 1 to 5, because `None` is 1 and not 0. The number in a name is not its
  // value: `LargeTitle_41` is 2.
  types.AddEnum<Size>("LocalizationText.FontSizeType", {{"None", Size::None},
                                                        {"LargeTitle_41", Size::LargeTitle_41},
                                                        {"CommonTitle_35", Size::CommonTitle_35},
                                                        {"CommonText_26", Size::CommonText_26},
                                                        {"SmallText_22", Size::SmallText_22}});
  using Variant = LocalizationText::TextMaterialType;
  // `None` is 0 here, unlike in the sizes above, and `NumberUnderlay` is 7. The two kinds of
  // `None` are therefore not interchangeable as plain numbers.
  types.AddEnum<Variant>("LocalizationText.TextMaterialType", {{"None", Variant::None},
                                                               {"Underlay_1", Variant::Underlay_1},
                                                               {"Shadow", Variant::Shadow},
                                                               {"Underlay_2", Variant::Underlay_2},
                                                               {"Title", Variant::Title},
                                                               {"CodexNew", Variant::CodexNew},
                                                               {"Title2", Variant::Title2},
                                                               {"NumberUnderlay", Variant::NumberUnderlay}});
  using Family = LocalizationTextUnderlay::LanguageType;
  // Each pair carries its own value, so the order of this list is free. The order of the enum
  // itself is not: the underlay component uses the value as an index into its table of families,
  // where `th_th` is 6.
  types.AddEnum<Family>("LocalizationTextUnderlay.LanguageType", {{"en", Family::en},
                                                                  {"zh_hant", Family::zh_hant},
                                                                  {"zh_hans", Family::zh_hans},
                                                                  {"ru_ru", Family::ru_ru},
                                                                  {"ja_jp", Family::ja_jp},
                                                                  {"ko_kr", Family::ko_kr},
                                                                  {"th_th", Family::th_th},
                                                                  {"vi_vn", Family::vi_vn}});
}

}  // namespace

void RegisterLocalizationTypes(host::TypeRegistry& types) {
  types.Add<TextLookup, host::Object>("TextLookup");
  // The one class here whose base is also added here; it follows that base.
  types.Add<LocalizationSystem, TextLookup>("LocalizationSystem");
  types.Add<LocalizationParam, host::Object>("LocalizationParam");
  types.Add<LocalizationText, host::RichText>("LocalizationText");
  types.Add<Localization3DText, host::WorldText>("Localization3DText");
  types.Add<LocalizationTextLink, host::Component>("LocalizationTextLink");
  types.Add<LocalizationTextUnderlay, host::Component>("LocalizationTextUnderlay");
  types.Add<NoBreakingSpaceTextComponent, host::Component>("NoBreakingSpaceTextComponent");
  RegisterEnumerations(types);
}
