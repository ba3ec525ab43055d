/*
 * Keeps the current language and what depends on it: the resource family in the names of fonts,
 * materials and banks, the registered texts to refresh, and the hot fix of the localization table.
 * `SwitchLanguage` changes the code at once and loads the font bank; its callback then fills the
 * content table, stores the preference and refreshes the texts. Texts are registered by instance
 * id. The one instance lives in `host::World`.
 */
#include "localization/service/localization_system.h"

#include "engine/config/engine_config.h"
#include "engine/root/engine_system.h"
#include "host/assets/asset_library.h"
#include "host/base/type.h"
#include "host/device/device.h"
#include "host/io/preferences.h"
#include "localization/components/localization_3d_text.h"
#include "localization/components/localization_text.h"
#include "resources/facade/load_manager.h"
#include "update/hot_fix/hot_fix.h"

namespace {

using ZephonEngine::EngineConfig;
using ZephonEngine::LoadManager;

constexpr const char* kTranslateKeyPreference = "isTranslateKey";
constexpr const char* kLatinFamily = "en";
// These languages share the resources of one family, so "fr_fr" uses "Font/FontBank/en.asset". Any
// other code is its own family.
constexpr std::string_view kLatinCodes[] = {"en", "fr_fr", "it_it", "de_de", "es_es", "pt_br"};

constexpr ZephonEngine::HotFixScheme kHotFixScheme{
    .table = "localization",
    .diff_name = EngineConfig::LocalizationDiff_Name,
    .server_folder = EngineConfig::LocalizationDiffRootPath,
    .version_path = EngineConfig::HotFixLocalizationPath,
    .version_written = "writeLocalizationLuaHandler",
    .default_written = "writeLocalizationLuaHandler",
    .download_failed = "DownloadLocalizationDifferenceFile Failed",
};

std::string DeviceLanguageCode() {
  using enum host::DeviceLanguage;
  constexpr std::pair<host::DeviceLanguage, const char*> kCodes[] = {
      {French, "fr_fr"},
      {Italian, "it_it"},
      {German, "de_de"},
      {Spanish, "es_es"},
      {Portuguese, "pt_br"},
      {Chinese, "zh_hans"},
      {ChineseSimplified, "zh_hans"},
      {ChineseTraditional, "zh_hant"},
      {Russian, "ru_ru"},
      {Japanese, "ja_jp"},
      {Korean, "ko_kr"},
      {Thai, "th_th"},
      {Vietnamese, "vi_vn"},
  };
  // English has no entry: like every language that is not listed, it falls through to "en" below.
  for (const auto& [language, code] : kCodes) {
    if (language == host::Device::Language()) return code;
  }
  return "en";
}

// On when nothing is stored; a stored 0 or less turns it off.
bool TranslatesKeys() { return host::Preferences::GetInt(kTranslateKeyPreference, 1) > 0; }

void PoolThen(std::string assetName, ZephonEngine::EngineEventHandler onFinish) {
  LoadManager::Instance().AddPoolTemplate({std::move(assetName)}, std::move(onFinish), nullptr,
                                          ZephonEngine::LoadPriority::High, 0);
}

/// A text may come or go while the others are refreshed.
template <class Registry>
void Refresh(const Registry& registry) {
  // The id is copied before the call and the next entry is sought by it afterwards, so no iterator
  // has to survive a change of the registry. With ids 3, 5 and 9, if the refresh of 5 removes both
  // 5 and 9, the search after 5 finds the end; a text added as 7 is still visited.
  for (auto next = registry.begin(); next != registry.end();) {
    const auto [id, text] = *next;
    // An entry can outlive its text, hence the test. An exception from one text is logged, so that
    // the others still get their turn.
    if (text) host::LogExceptions([&text = text] { text->OnSwitchLanguage(); });
    next = registry.upper_bound(id);
  }
}

}  // namespace

void LocalizationSystem::Describe(host::Type<LocalizationSystem>& type) {
  using Self = LocalizationSystem;
  type.Constant("Language_Prefs_Key", std::string(Language_Prefs_Key));
  type.Constant("MaxDownloadCount", ZephonEngine::HotFix::MaxDownloadCount);
  type.StaticProperty("Instance", &Instance);
  type.Static("Destroy", &Destroy);

  type.Field("fontPath", &Self::fontPath);
  type.Field("richSpriteAssetPath", &Self::richSpriteAssetPath);
  type.Field("LocalizationMD5", &Self::LocalizationMD5);
  type.Property("FontAssetname", &Self::FontAssetname);
  type.Method("GetResourceName", &Self::GetResourceName);
  type.Method("GetFont", &Self::GetFont);
  type.Method("GetMaterial", &Self::GetMaterial);
  type.Method("GetSpriteAsset", &Self::GetSpriteAsset);
  type.Method("InitSpriteAsset", &Self::InitSpriteAsset);

  type.Method("SwitchLanguage", &Self::SwitchLanguage);
  type.Method("OnSwitchLanguage", &Self::OnSwitchLanguage);
  type.Method("UpdateTranslateKeyState", &Self::UpdateTranslateKeyState);
  type.Method("AddLocalizationText", &Self::AddLocalizationText);
  type.Method("RemoveLocalizationText", &Self::RemoveLocalizationText);
  type.Method("AddLocalization3DText", &Self::AddLocalization3DText);
  type.Method("RemoveLocalization3DText", &Self::RemoveLocalization3DText);
  type.Method("ClearAll", &Self::ClearAll);

  // The count is kept by the hot fix, so even a read of it makes the hot fix when there is none
  // yet.
  type.Property(
      "limitedDownloadCount", [](Self& self) { return self.HotFixFiles().LimitedDownloadCount(); },
      [](Self& self, int count) { self.HotFixFiles().SetLimitedDownloadCount(count); });
  type.Method("GetLocalizationVersion", &Self::GetLocalizationVersion);
  type.Method("DownloadLocalizationDifferenceFile", &Self::DownloadLocalizationDifferenceFile);
  type.Method("WriteDiffVersion", &Self::WriteDiffVersion);
  type.Method("WriteDefaultDiff", &Self::WriteDefaultDiff);
}

// The hot fix is made on the first call that finds an engine root, which may be later than the
// call that makes the system.
LocalizationSystem& LocalizationSystem::Instance() {
  LocalizationSystem& system = host::World::Get<LocalizationSystem>();
  // It can be made without an engine root: by a text of the boot scene, or by a script that has asked for a restart.
  if (!system.hotFix && ZephonEngine::EngineSystem::Instance()) system.HotFixFiles();
  return system;
}

// Null when there is no system. `Destroy` uses it so as not to make one just to drop it.
LocalizationSystem* LocalizationSystem::Existing() { return host::World::Find<LocalizationSystem>(); }

void LocalizationSystem::Destroy() {
  if (Existing()) Existing()->ClearAll();
  host::World::Drop<LocalizationSystem>();
}

LocalizationSystem::LocalizationSystem() {
  // The device's language counts only until a choice is stored. From then on the stored code
  // holds, even if the device is set to another language.
  if (!host::Preferences::HasKey(Language_Prefs_Key))
    host::Preferences::SetString(Language_Prefs_Key, DeviceLanguageCode());
  currentLanguage = host::Preferences::GetString(Language_Prefs_Key, kLatinFamily);
  host::Log::Info("Current Language Selected:{}", currentLanguage);
  isTranslateKey = TranslatesKeys();
}

// Made on first need; later calls return the same one.
ZephonEngine::HotFix& LocalizationSystem::HotFixFiles() {
  if (!hotFix) hotFix = ZephonEngine::HotFix::Create(kHotFixScheme);
  return *hotFix;
}

std::string LocalizationSystem::GetResourceName() const {
  return std::ranges::count(kLatinCodes, currentLanguage) > 0 ? kLatinFamily : currentLanguage;
}

std::string LocalizationSystem::FontAssetname() const { return "Font/FontBank/" + GetResourceName() + ".asset"; }

// The family is part of the cache key, so after a switch "Lt_regular@en" is no longer hit and
// "Lt_regular@ja_jp" is looked up instead. The cache holds weak references: it keeps no font
// alive, and one that has expired is asked for again.
std::shared_ptr<host::FontAsset> LocalizationSystem::GetFont(std::string_view fontName) {
  const std::string name = fmt::format("{}@{}", fontName, GetResourceName());
  std::weak_ptr<host::FontAsset>& cached = m_fontDic[name];
  std::shared_ptr<host::FontAsset> font = cached.lock();
  if (!font) cached = font = LoadManager::Instance().GetFont(name);
  return font;
}

std::shared_ptr<host::Material> LocalizationSystem::GetMaterial(std::string_view fontName,
                                                                std::string_view materialType) const {
  // For the type "Title" in German the path is `fontPath`, then "en", then the font's name
  // followed by "_Title.mat".
  return LoadManager::Instance().GetMaterial(
      fmt::format("{}/{}/{}_{}.mat", fontPath, GetResourceName(), fontName, materialType));
}

void LocalizationSystem::InitSpriteAsset(std::optional<std::string> assetPath) {
  // A missing path and an empty one both stand for `richSpriteAssetPath`.
  const std::string path = assetPath.value_or("").empty() ? richSpriteAssetPath : *assetPath;
  PoolThen(path, host::Guarded(this, [this, path](host::Object*) {
             LoadManager& loader = LoadManager::Instance();
             // Until this callback runs, `spriteAsset` keeps its former value. An asset of another
             // type makes it null.
             spriteAsset = std::dynamic_pointer_cast<host::SpriteAsset>(loader.GetScriptableObject(path));
             loader.SetPersistentAsset(path);
           }));
}

void LocalizationSystem::SwitchLanguage(host::ScriptTable luaTable, std::string language,
                                        host::ScriptFunction successfulFunc, host::ScriptTable successfulParams) {
  // Asking for the language that is already current ends here, and `successfulFunc` is not called.
  if (language == currentLanguage) return;
  // Set before the load, because `FontAssetname` builds the bank's path from it and the callback
  // compares against it to see whether a later switch has overtaken this one.
  currentLanguage = language;
  LoadManager::Instance().ClearFonts(false);
  PoolThen(FontAssetname(), host::Guarded(this, [=, this](host::Object*) {
             // Banks do not arrive in the order asked for, and a switch must not undo a later one.
             if (language == currentLanguage) InitContentTable(luaTable);
             // Runs for an overtaken switch too. After quick switches to "ja_jp" and then "ko_kr",
             // a late "ja_jp" bank leaves the content table and the preference alone, but its
             // script is still told and the texts are still refreshed.
             successfulFunc.CallLogged(successfulParams);
             // Compared again because the script just called may itself have switched the
             // language. The choice is stored only once the bank has arrived, so an app that
             // closes earlier starts in the former language.
             if (language == currentLanguage) host::Preferences::SetString(Language_Prefs_Key, language);
             // Comes after the content table is filled, so that the texts look up their keys in
             // the new one.
             OnSwitchLanguage();
             // Comes last, when the refreshed texts have had the chance to let go of the former
             // fonts.
             host::AssetLibrary::UnloadUnused();
           }));
}

void LocalizationSystem::OnSwitchLanguage() {
  Refresh(m_localizationTexts);
  Refresh(m_localization3DTexts);
}

// Reads the preference afresh, so it must be stored before this call. The refresh then brings the
// registered texts in line with it.
void LocalizationSystem::UpdateTranslateKeyState() {
  isTranslateKey = TranslatesKeys();
  OnSwitchLanguage();
}

void LocalizationSystem::AddLocalizationText(LocalizationText& text) {
  // The flag is read only at this moment, so it must be set before the text is added. A loading
  // text stays out and is not refreshed on a switch.
  if (!text.isLoadingText) m_localizationTexts.emplace(text.InstanceId(), text);
}

void LocalizationSystem::RemoveLocalizationText(LocalizationText& text) {
  // Erasing an id that is not registered does nothing, so a loading text can be passed here as
  // well.
  m_localizationTexts.erase(text.InstanceId());
}

void LocalizationSystem::AddLocalization3DText(Localization3DText& text) {
  m_localization3DTexts.emplace(text.InstanceId(), text);
}

void LocalizationSystem::RemoveLocalization3DText(Localization3DText& text) {
  m_localization3DTexts.erase(text.InstanceId());
}

// Forgets the texts without changing them; one that lives on must be added again to follow a later
// switch. The language, the sprite asset and the hot fix stay. The constructor of `GameLoadingMsg`
// calls this too.
void LocalizationSystem::ClearAll() {
  m_localizationTexts.clear();
  m_localization3DTexts.clear();
  m_fontDic.clear();
  m_localizationChangedTempDic.clear();
}

std::string LocalizationSystem::GetLocalizationVersion() const {
  return ZephonEngine::EngineSystem::Current().DynamicAssetVersion()->LocalizationLuaVersion();
}

void LocalizationSystem::DownloadLocalizationDifferenceFile(std::string_view cdnUrl, std::string_view baseMD5InPack,
                                                            std::string newMD5, host::ScriptFunction onFinish) {
  HotFixFiles().DownloadDifferenceFile(cdnUrl, baseMD5InPack, std::move(newMD5), std::move(onFinish), {});
}

void LocalizationSystem::WriteDiffVersion(std::optional<std::string> localizationDiffVersion,
                                          host::ScriptFunction onFinish) {
  // A missing version is handed on as an empty one.
  HotFixFiles().WriteDiffVersion(localizationDiffVersion.value_or(""), std::move(onFinish));
}

void LocalizationSystem::WriteDefaultDiff(std::string path) { HotFixFiles().WriteDefaultDiff(std::move(path)); }
