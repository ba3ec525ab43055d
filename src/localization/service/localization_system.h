#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "host/graphics/font.h"
#include "host/graphics/sprite.h"
#include "localization/service/text_lookup.h"

namespace ZephonEngine {
class HotFix;
}

class Localization3DText;
class LocalizationText;

/// The localization service: the display language with its fonts, the text lookup, the hot fix of the texts, and the
/// live texts that follow a switch of language. The world owns it, until a restart. Main thread only.
class LocalizationSystem final : public TextLookup {
 public:
  static constexpr const char* Language_Prefs_Key = "Language_Prefs_Key";

  static void Describe(host::Type<LocalizationSystem>& type);

  static LocalizationSystem& Instance();
  /// Null when there is none, for those who only want to leave it.
  static LocalizationSystem* Existing();
  static void Destroy();

  /// Takes the stored language or, at the first start, the device's.
  LocalizationSystem();

  /// The family under which the language's fonts and materials are stored. The Latin-script languages share "en".
  std::string GetResourceName() const;
  std::string FontAssetname() const;

  /// These two give null, after the pool's error line, for what no pooled font bank has.
  std::shared_ptr<host::FontAsset> GetFont(std::string_view fontName);
  std::shared_ptr<host::Material> GetMaterial(std::string_view fontName, std::string_view materialType) const;

  const std::shared_ptr<host::SpriteAsset>& GetSpriteAsset() const { return spriteAsset; }
  /// Starts loading the inline pictures of rich text. No path means `richSpriteAssetPath`.
  void InitSpriteAsset(std::optional<std::string> assetPath);

  /// The language changes at once; its table, the preference and the live texts follow once its fonts have loaded,
  /// which is also when `successfulFunc(successfulParams)` is called. The current language changes and calls nothing.
  void SwitchLanguage(host::ScriptTable luaTable, std::string language, host::ScriptFunction successfulFunc,
                      host::ScriptTable successfulParams);
  /// Refreshes the live texts.
  void OnSwitchLanguage();
  /// Reads the preference that turns keys into texts again, and refreshes the live texts.
  void UpdateTranslateKeyState();

  /// Loading-screen texts are never registered.
  void AddLocalizationText(LocalizationText& text);
  void RemoveLocalizationText(LocalizationText& text);
  void AddLocalization3DText(Localization3DText& text);
  void RemoveLocalization3DText(Localization3DText& text);

  /// Forgets the live texts, the cached fonts and the overrides. The four tables stay.
  void ClearAll();

  // The hot fix, as for `ZephonEngine::HotFix`. A download that fails calls nothing.
  std::string GetLocalizationVersion() const;
  void DownloadLocalizationDifferenceFile(std::string_view cdnUrl, std::string_view baseMD5InPack, std::string newMD5,
                                          host::ScriptFunction onFinish);
  void WriteDiffVersion(std::optional<std::string> localizationDiffVersion, host::ScriptFunction onFinish);
  void WriteDefaultDiff(std::string path);

  std::string fontPath = "Font/Font";
  std::string richSpriteAssetPath = "Font/SpriteAsset/RichTextTextures_0.asset";
  /// The scripts keep a digest here; nothing else reads it.
  std::optional<std::string> LocalizationMD5;

 private:
  /// By instance id, which is the order of making, so that thousands of texts can leave in one frame.
  template <class Text>
  using Registry = std::map<std::int64_t, host::Ref<Text>>;

  /// The first use writes the defaults of the two files that are missing.
  ZephonEngine::HotFix& HotFixFiles();

  Registry<LocalizationText> m_localizationTexts;
  Registry<Localization3DText> m_localization3DTexts;
  /// It does not keep the fonts of another language from being unloaded.
  host::TextMap<std::weak_ptr<host::FontAsset>> m_fontDic;
  std::shared_ptr<host::SpriteAsset> spriteAsset;
  std::shared_ptr<ZephonEngine::HotFix> hotFix;
};
