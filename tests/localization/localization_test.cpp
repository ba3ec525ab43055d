/*
 * The tests cover the choice of language, switching it at run time, the text components that
 * follow it, downloaded translation tables and the words of the loading screen. The current
 * language is kept in a stored preference, and LocalizationSystem is a single instance that reads
 * it when it is created, so tests destroy the instance to get a fresh start. Assets load over
 * several frames, which is why results are awaited with RunUntil. Most tests start from
 * StartWithFonts, then show texts from JSON and compare what they display.
 */
#include "engine/root/engine_system.h"
#include "host/base/environment.h"
#include "host/base/files.h"
#include "host/device/device.h"
#include "host/io/digest.h"
#include "host/io/preferences.h"
#include "localization/components/localization_3d_text.h"
#include "localization/components/localization_text_link.h"
#include "localization/service/game_loading_msg.h"
#include "localization/service/localization_system.h"
#include "services/http_server.h"
#include "support/resource_test.h"
#include "support/ui_test.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class LocalizationTest : public test::ResourceTest, public test::UiScreen {
 protected:
  /// Starts with the font bank of the current language pooled, as the start-up leaves it.
  void StartWithFonts() {
    packer::FileTree assets{{"Font/Sans.ttf", host::ReadFile("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf")}};
    // Each family gets its own bank, with $ replaced by its name. Fonts and materials called
    // "Lt@ru_ru" or "glow ru_ru" thus tell a test which bank a text took them from.
    for (const char* family : {"en", "ru_ru"}) {
      assets[fmt::format("Font/FontBank/{}.asset", family)] = host::ReplaceAll(
          R"({"type": "FontBank", "fontNameList": ["Lt@$"], "fontList": [{"name": "Lt@$", "font": "Font/Sans.ttf"}],
              "fontMaterialNameList": ["Font/Font/$/Lt@$_UnlockShow.mat"], "fontMaterialList": [{"name": "glow $"}]})",
          "$", family);
    }
    Start(assets);
    // Only the current language's bank is pooled here, so a switch to Russian has to load the
    // other one first.
    ASSERT_TRUE(Pool({LocalizationSystem::Instance().FontAssetname()}));
    Lua(R"(
      system = LocalizationSystem.Instance
      system:InitContentTable({hello = "Hello", gold = "Gold: {n}", link = "<link=\"shop\">Shop</link>"})
      russian = {hello = "Привет", gold = "Золото: {n}"}
    )");
  }

  // Shows one text and also makes it a Lua global of the same name. The fields are pasted into the
  // component's JSON, and more_components has to begin with a comma because it continues the list.
  // The doubled braces are how fmt writes single ones.
  LocalizationText& ShowText(const char* name, std::string_view fields, std::string_view more_components = "") {
    Show(fmt::format(R"({{"name": "{}", "rect": {{"size": [300, 60]}},
                         "components": [{{"type": "LocalizationText", "fontName": "Lt", {}}}{}]}})",
                     name, fields, more_components));
    SetGlobal(name, Get<LocalizationText>(name));
    return Get<LocalizationText>(name);
  }

  // Needs the tables of StartWithFonts and a stored language of "en". The preference must still be
  // "en" right after the call and change only once the switch is complete; the mark shows that the
  // last argument is handed back to the callback.
  void SwitchToRussian() {
    Lua("system:SwitchLanguage(russian, 'ru_ru', function(given) switched = given.mark end, {mark = true})");
    EXPECT_EQ(host::Preferences::GetString("Language_Prefs_Key"), "en");
    ASSERT_TRUE(RunUntil([&] { return Lua<bool>("return switched == true"); }));
    EXPECT_EQ(host::Preferences::GetString("Language_Prefs_Key"), "ru_ru");
  }

  // A file that does not exist reads as empty. The engine root has to exist, because the path
  // comes from it.
  static std::string Written(const std::string& name) {
    const std::string path = ZephonEngine::EngineSystem::Current().PersisDataPath() + "/Lua/" + name;
    return host::FileExists(path) ? host::ReadFile(path) : "";
  }
};

TEST_F(LocalizationTest, TheFirstStartTakesTheDevicesLanguageAndLaterOnesTheStoredOne) {
  // The language code and the font family can differ: Portuguese is pt_br but uses the fonts of
  // en. Dutch is not offered and becomes en altogether.
  const std::tuple<const char*, const char*, const char*> cases[] = {
      {"pt", "pt_br", "en"}, {"zh", "zh_hans", "zh_hans"}, {"nl", "en", "en"}, {"th", "th_th", "th_th"}};
  for (const auto& [device, code, family] : cases) {
    // Both have to go: a stored language would win over the device's, and the old instance would
    // keep its choice.
    host::Preferences::DeleteAll();
    LocalizationSystem::Destroy();
    host::Device::SetLanguage(host::Device::ParseLanguage(device));
    EXPECT_EQ(LocalizationSystem::Instance().CurrentLanguage(), code);
    EXPECT_EQ(LocalizationSystem::Instance().FontAssetname(), fmt::format("Font/FontBank/{}.asset", family));
  }
  // The preferences stay this time, so th_th from the last row is found again and the German
  // device is ignored.
  LocalizationSystem::Destroy();
  host::Device::SetLanguage(host::DeviceLanguage::German);
  EXPECT_EQ(LocalizationSystem::Instance().CurrentLanguage(), "th_th");
}

TEST_F(LocalizationTest, KeyedTextsFollowASwitchAndLiteralAndLoadingOnesDoNot) {
  StartWithFonts();
  const LocalizationText& authored = ShowText("authored", R"("text": "hello", "textMaterialType": "Underlay_2")");
  const LocalizationText& named = ShowText("named", R"("text": "hello")");
  // It starts with a key like the others and becomes literal only when SetTextValue replaces the
  // key below.
  const LocalizationText& literal = ShowText("literal", R"("text": "hello")");
  const LocalizationText& loading = ShowText("loading", R"("isLoadingText": true)");
  const auto& sign =
      *Spawn(R"({"name": "sign", "components": [{"type": "Localization3DText", "fontName": "Lt", "text": "hello"}]})")
           .GetComponent<Localization3DText>();
  Lua(R"(
    named:SetTextKeyWithMultiValueAndPrefix("+", "gold", {n = 5}, "!")
    literal:SetTextValue("caf\\u00e9 \\ud83d\\ude00 \\u12")
    loading:SetTextValue("hello")
  )");
  const auto texts = [&] {
    return std::vector{authored.GetText(), named.GetText(), literal.GetText(), loading.GetText(), sign.GetText()};
  };
  EXPECT_THAT(texts(), ElementsAre("Hello", "+Gold: 5!", "café 😀 \\u12", "hello", "Hello"));

  // A switch to the language already in use must not call back; if it did, the error would appear
  // in the empty log expected at the end.
  Lua("system:SwitchLanguage({}, 'en', function() error('the language has not changed') end)");
  SwitchToRussian();
  EXPECT_THAT(texts(), ElementsAre("Привет", "+Золото: 5!", "café 😀 \\u12", "hello", "Привет"));
  EXPECT_EQ(authored.GetMaterial()->Name(), "glow ru_ru");
  // A literal text keeps its words but still takes the new language's font, while a loading text
  // keeps even its font.
  EXPECT_EQ(literal.GetFont()->Name(), "Lt@ru_ru");
  EXPECT_EQ(loading.GetFont()->Name(), "Lt@en");
  EXPECT_THAT(Errors(), IsEmpty());
}

TEST_F(LocalizationTest, ASwitchThatWasOvertakenLeavesNeitherItsTableNorItsPreference) {
  StartWithFonts();
  // Both switches are asked for in one chunk, so the second comes before any frame could finish
  // the first.
  Lua(R"(
    seen = {}
    local function note() seen[#seen + 1] = system:GetLocalizeValue("hello") end
    system:SwitchLanguage(russian, "ru_ru", note)
    system:SwitchLanguage({hello = "Hallo"}, "de_de", note)
  )");
  // The overtaken switch still calls back, so two notes are awaited; neither may have seen the
  // Russian table.
  ASSERT_TRUE(RunUntil([&] { return Lua<int>("return #seen") == 2; }));
  EXPECT_THAT(Lua<std::string>("return table.concat(seen)"), testing::Not(HasSubstr("Привет")));
  EXPECT_EQ(LocalizationSystem::Instance().GetLocalizeValue("hello"), "Hallo");
  EXPECT_EQ(host::Preferences::GetString("Language_Prefs_Key"), "de_de");
}

TEST_F(LocalizationTest, AKeySetBeforeTheWakeIsKeptAndAPrefixShowsOnAnUnchangedText) {
  StartWithFonts();
  // The object is created inactive, so the key is set before its text component has woken.
  host::SceneObject& object = Show(R"({"name": "late", "active": false, "rect": {},
                                       "components": [{"type": "LocalizationText", "fontName": "Lt"}]})");
  LocalizationText& text = *object.GetComponent<LocalizationText>();
  // The value is given by position and still fills the named place {n}.
  text.SetTextKey("gold", {5});
  object.SetActive(true);
  EXPECT_EQ(text.GetText(), "Gold: 5");
  // Key and value are the same as before and only the prefix is new, so the text must not be taken
  // as unchanged.
  text.SetTextKeyWithPrefix("+", "gold", {5});
  EXPECT_EQ(text.GetText(), "+Gold: 5");
}

TEST_F(LocalizationTest, UnderlaysLinksAndUnbrokenSpaces) {
  StartWithFonts();
  SwitchToRussian();
  // Two entries fit Russian and the later one wins, giving 3; the entry without a language and the
  // Korean one do not count.
  LocalizationText& text = ShowText("text", R"("text": "<link=\"shop\">Shop</link>", "alignment": "Center")",
                                    R"(, {"type": "LocalizationTextLink"}, {"type": "LocalizationTextUnderlay",
      "underlayList": [{"UnderlayDilat": 1}, {"LanguageType": "ru_ru", "UnderlayDilat": 2},
                       {"LanguageType": "ru_ru", "UnderlayDilat": 3}, {"LanguageType": "ko_kr", "UnderlayDilat": 4}]})");
  EXPECT_EQ(text.GetMaterial()->GetFloat("_UnderlayDilate"), 3);
  // The underlay is set on a material of the text's own, so the font's shared material must not
  // gain the property.
  EXPECT_FALSE(text.GetFont()->material->HasProperty("_UnderlayDilate"));

  std::vector<std::string> clicks;
  Get<LocalizationTextLink>("text").OnClick.Add(
      [&](const auto& words, const auto& id) { clicks.push_back(words + id); });
  SetGlobal("link", Get<LocalizationTextLink>("text"));
  Lua("link:AddOnClick(function(words, id) heard = words .. id end)");
  // This tap is inside the box, which reaches 150 to each side of the centre, but beside the short
  // centred word. It must not count as a click on the link, so the list holds a single entry.
  TapAt({kWidth / 2 - 140, kHeight / 2});
  Tap("text");
  EXPECT_THAT(clicks, ElementsAre("Shopshop"));
  EXPECT_EQ(Lua<std::string>("return heard"), "Shopshop");

  // The scripts' bridge adds the component that a text lacks.
  ShowText("bare", R"("text": "<link=\"inn\">Rest</link>", "alignment": "Center")");
  Lua("ZephonEngine.UIEventListener.AddTextLinkEvent(bare.Owner, function(words, id) heard = words .. id end)");
  Tap("bare");
  EXPECT_EQ(Lua<std::string>("return heard"), "Restinn");
  // Clearing the variable first keeps the earlier click from being mistaken for a new one.
  Lua("heard = '' ZephonEngine.UIEventListener.RemoveTextLinkEvent(bare.Owner)");
  Tap("bare");
  EXPECT_EQ(Lua<std::string>("return heard"), "");

  // The component replaces the ordinary space with U+00A0, at which a line does not break.
  Show(R"({"name": "plain", "rect": {}, "components": [{"type": "Text"}, {"type": "NoBreakingSpaceTextComponent"}]})");
  Get<host::Text>("plain").SetText("a b");
  EXPECT_EQ(Get<host::Text>("plain").GetText(), "a\u00A0b");
}

TEST_F(LocalizationTest, InlinePicturesReachLaterTextsAndScriptsNameMaterialsWithoutTheFamily) {
  // The material names and the materials are matched by position. A script asks for 'Lt' and
  // 'Glow', and the language folder in the path is left for the system to fill in.
  Start({{"Font/FontBank/en.asset",
          R"({"type": "FontBank", "fontMaterialNameList": ["Font/Font/en/Lt_Glow.mat"],
              "fontMaterialList": [{"name": "glow"}]})"},
         {"Font/SpriteAsset/RichTextTextures_0.asset", R"({"type": "SpriteAsset"})"}});
  LocalizationSystem& system = LocalizationSystem::Instance();
  ASSERT_TRUE(Pool({system.FontAssetname()}));
  SetGlobal("system", &system);
  EXPECT_EQ(Lua<std::string>("return system:GetMaterial('Lt', 'Glow').Name"), "glow");

  Lua("system:InitSpriteAsset('')");
  // The sprite asset is loaded over frames, so the text below is shown only once it is there and
  // must pick it up by itself.
  ASSERT_TRUE(RunUntil([&] { return system.GetSpriteAsset() != nullptr; }));
  EXPECT_EQ(ShowText("text", R"("text": "hello")").GetSpriteAsset(), system.GetSpriteAsset());

  // What is not a sprite asset leaves none.
  system.InitSpriteAsset(system.FontAssetname());
  ASSERT_TRUE(RunUntil([&] { return system.GetSpriteAsset() == nullptr; }));
}

TEST_F(LocalizationTest, TheHotFixFilesAreSeededAndThenReplacedByADownload) {
  // Made before the engine root stands, it seeds them once there is one.
  ASSERT_EQ(ZephonEngine::EngineSystem::Instance(), nullptr);
  LocalizationSystem::Instance();
  StartWithFonts();
  // Two files are seeded, the table and its version, and each write logs one line.
  ASSERT_TRUE(RunUntil([&] { return CountLogged("writeLocalizationLuaHandler") == 2; }));
  // The seeded table is empty but is a complete Lua chunk.
  EXPECT_EQ(Written("Localization.lua.bytes"), "local localization={\n};\nreturn localization;");
  EXPECT_EQ(Written("localizationDiffVersion.lua.bytes"),
            "local localizationDiffVersion={\n    [\"version\"] = \"\",\n};\nreturn localizationDiffVersion;");

  // The table's MD5 digest serves as its version: it is part of the download path, is passed to
  // the callback and ends up in the version file.
  const std::string table = "return {hello = 'Hi'}";
  const std::string digest = host::ToHex(host::Md5::Of(table));
  services::HttpServer server;
  server.Route("/LocalizationDiff/DiffVersion/base/" + digest + "/Localization.lua.bytes",
               [&](const services::Request&) { return services::Response{.body = table}; });
  Lua(fmt::format("system:DownloadLocalizationDifferenceFile('{}', 'base', '{}', function(v) installed = v end)",
                  server.Url(), digest));
  // The global stays nil until the callback runs, hence the optional.
  ASSERT_TRUE(RunUntil([&] { return Lua<std::optional<std::string>>("return installed") == digest; }));
  EXPECT_EQ(Written("Localization.lua.bytes"), table);
  EXPECT_THAT(Written("localizationDiffVersion.lua.bytes"), HasSubstr(digest));
}

TEST_F(LocalizationTest, LoadingTextsFallBackToEnglishByTableAndNotByKey) {
  // The three languages differ on purpose: en has words, de_de has an empty table and th_th has
  // none at all. Only the missing table falls back to English; an empty one counts as present, so
  // its missing keys are errors.
  host::WriteFile(host::Environment::Current().BuiltInFolder() + "/Config/GameLoadingWords.json",
                  R"({"en": {"size": "{0} to go", "bad": "{3}", "wait": "Wait"}, "de_de": {}, "th_th": null})");
  host::Preferences::SetString("Language_Prefs_Key", "th_th");
  EXPECT_EQ(LoadingText("size", {"1KB"}), "1KB to go");
  // There is one value and the text asks for number 3, so the words are shown unformatted.
  EXPECT_EQ(LoadingText("bad", {"1KB"}), "{3}");

  // Cleared so that the check at the end sees only what the last lookup logs.
  ClearLog();
  host::Preferences::SetString("Language_Prefs_Key", "de_de");
  // The instance has to be made again to read the language stored just above.
  LocalizationSystem::Destroy();
  EXPECT_EQ(LoadingText("wait"), "");
  EXPECT_THAT(Errors(), ElementsAre(HasSubstr("key is : wait, CurrentLanguage is : de_de, Exception is : ")));
}

}  // namespace
