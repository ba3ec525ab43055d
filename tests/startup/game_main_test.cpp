/*
 * Runs the sample content's start-up in the test's own world and checks what a player and the
 * scripts would notice. A launcher test first sets the server's answer or the engine flags, then
 * calls Boot, since the start-up reads them once its scene loads. From there RunUntil plays frames
 * until a panel shows, and taps on that panel lead to the next one. The remaining tests need no
 * launcher scene: they check size texts and the camera's angle, and which source the script loader
 * takes a file from.
 */
#include "engine/config/engine_config.h"
#include "engine/config/web_timeouts.h"
#include "engine/root/engine_system.h"
#include "host/assets/scene_loader.h"
#include "host/base/environment.h"
#include "host/base/files.h"
#include "host/device/android.h"
#include "host/device/device.h"
#include "host/device/screen.h"
#include "host/gui/event_system.h"
#include "host/gui/scripted_player.h"
#include "host/io/http_client.h"
#include "host/io/preferences.h"
#include "host/scene/application.h"
#include "startup/launcher_backdrop.h"
#include "startup/lua_res_loader.h"
#include "startup/startup_sequence.h"
#include "support/client_process.h"
#include "support/resource_test.h"
#include "support/ui_test.h"
#include "update/flows/download_process_panel.h"
#include "update/flows/version_check_panel.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// The sample content's start-up inside the test's own world, where its panels and its state can be read.
class GameMainTest : public test::WorldTest {
 protected:
  // The hosts, the app id and the certificate file of the local services are set before the scene
  // loads, so that the first request of the start-up already goes to them.
  void Boot() {
    const auto options = phone.services.ClientOptions();
    host::Environment::Current().package_folder = phone.package;
    BuildSettings::Current().server_list_host = options.at("server-list-host");
    BuildSettings::Current().app_id = options.at("app-id");
    host::HttpClient::SetExtraCaFile(options.at("ca-file"));
    host::SceneLoader::Load("Launcher", host::LoadMode::Single);
  }

  // False when the object does not show before RunUntil gives up, so callers assert on it before
  // they touch the object.
  [[nodiscard]] static bool Shows(const char* name) {
    return RunUntil([&] { return host::ScriptedPlayer::FindShowing(name) != nullptr; });
  }

  // The object and its text component must exist, as neither pointer is checked; wait with Shows
  // first.
  static std::string TextOf(const char* name) {
    return host::SceneObject::Find(name)->GetComponent<LocalizationText>()->GetText();
  }

  test::Phone phone;
};

TEST_F(GameMainTest, ThePanelsSayWhatStandsInTheWay) {
  phone.services.Publish({{"IsHangUp", "true"}, {"HangupStartTimePoint", "8:00"}, {"HangupFinishedTimePoint", "9:00"}});
  Boot();
  ASSERT_TRUE(Shows("maintenanceBtn"));
  EXPECT_THAT(host::SceneObject::FindComponent<VersionCheckPanel>()->messageText->GetText(),
              HasSubstr("from 8:00 to 9:00"));
  EXPECT_EQ(TextOf("versionText"), "V1.11.0");

  // The button asks again, and the panel shows the new answer: an opening without an end names only its start.
  phone.services.Publish({{"IsHangUp", "true"}, {"HangupStartTimePoint", "8:00"}, {"HangupFinishedTimePoint", ""}});
  test::UiScreen::Tap("maintenanceBtn");
  // The panel is looked up anew on each check and may be null, because the tap can take the old
  // panel away before the new answer arrives.
  ASSERT_TRUE(RunUntil([] {
    const auto* panel = host::SceneObject::FindComponent<VersionCheckPanel>();
    return panel && panel->messageText->GetText() == "The servers open on 8:00.";
  }));

  // Without the hang-up settings the next answer leads on to the update prompt. The fault and the
  // network kind are in place before the tap that makes the client ask.
  phone.services.Publish();
  phone.services.content.Inject({.kind = services::Fault::Kind::CutBody, .path_part = "Edition", .times = 6});
  host::Device::SetReachability(host::Network::Carrier);
  test::UiScreen::Tap("maintenanceBtn");
  ASSERT_TRUE(Shows("updateBtn"));
  // The pattern may match within a longer number: "12.34KB" passes through its "2.34KB".
  EXPECT_THAT(TextOf("netMessageText"), testing::ContainsRegex("[0-9]\\.[0-9][0-9]KB.*mobile data"));

  test::UiScreen::Tap("updateBtn");
  ASSERT_TRUE(Shows("downloadFailedButton"));
  EXPECT_EQ(TextOf("downloadFailedText"), "The connection to the server was lost.");
  // A superset only, since the progress events may or may not be there yet.
  EXPECT_THAT(test::AnalyticsEvents(), testing::IsSupersetOf({"loginstep_frontend", "update_popup", "update_button"}));

  // The half of the file that came before each cut may have taken the bar past the first step already.
  DownLoadProcessPanel& panel = *host::SceneObject::FindComponent<DownLoadProcessPanel>();
  // Repeating one value must not repeat its events: after three calls at 0.85 the list below still
  // has the first two progress steps once each.
  for (int call = 0; call < 3; ++call) panel.ShowLoadProcess(0.85f, "title");
  EXPECT_EQ(panel.messageText->GetText(), "85.00%");
  EXPECT_THAT(test::AnalyticsEvents(), ElementsAre("loginstep_frontend", "update_popup", "update_button",
                                                   "update_progress1", "update_progress2"));
  // Destroying the panel is what reports the last step. DestroyNow acts at once, so no frame has
  // to pass before the check.
  panel.Owner().DestroyNow();
  EXPECT_EQ(test::AnalyticsEvents().back(), "update_progress3");
}

TEST_F(GameMainTest, TheFailedDownloadSaysWhatWentWrongAndItsButtonTriesAgain) {
  // Short waits, so that a silent server soon counts as timed out.
  ZephonEngine::WebTimeouts::Current() = {.response = std::chrono::milliseconds(500),
                                          .read_write = std::chrono::milliseconds(500)};
  const std::pair<services::Fault::Kind, const char*> cases[] = {
      {services::Fault::Kind::Stall, "The server took too long to answer."},
      {services::Fault::Kind::ErrorStatus, "The download failed."},
  };
  phone.services.Publish();
  Boot();
  // Each round starts at the update prompt: the first from Boot, the second from the retry tap
  // that ends the round before.
  for (const auto& [kind, text] : cases) {
    // As many faults as the client's retry count, so that its own repeats cannot rescue the
    // download before the failure shows.
    phone.services.content.Inject(
        {.kind = kind, .path_part = "Edition", .times = ZephonEngine::EngineConfig::Web_Retry_Count});
    ASSERT_TRUE(Shows("updateBtn"));
    test::UiScreen::Tap("updateBtn");
    ASSERT_TRUE(Shows("downloadFailedButton"));
    EXPECT_EQ(TextOf("downloadFailedText"), text);
    // Faults that are left over would otherwise hit the requests of the retry.
    phone.services.content.ClearFaults();
    // The retry asks again, from the prompt on.
    test::UiScreen::Tap("downloadFailedButton");
  }
  // With no fault left, the same route now leads through the update to the home screen.
  ASSERT_TRUE(Shows("updateBtn"));
  test::UiScreen::Tap("updateBtn");
  EXPECT_TRUE(Shows("PingButton"));
}

TEST_F(GameMainTest, EventsReachTheScriptsAndGesturesOnlyBesideTheUI) {
  // Both this flag and the screen's density must be set before Boot, as the start-up works with
  // the values that it finds.
  ZephonEngine::EngineConfig::Instance().Skip_OTA = true;
  host::Screen::SetDpi(300.9f);
  Boot();
  ASSERT_TRUE(Shows("PingButton"));
  EXPECT_EQ(host::EventSystem::DragThreshold(), 8);
  EXPECT_FALSE(host::SceneObject::Find("Reporter") || host::SharedLog::Enabled());

  host::ScriptState::Current()->Run(R"(
    function OnTap(gesture) print("tap " .. gesture.Position.x) end
    function OnApplicationFocus(focus) print(focus) end
    function ShowDebugPanel() print(type(pb), type(lpeg), type(require("socket.core")), type(require("cjson.safe"))) end
  )");
  // From here the log holds only what the next steps print, which the exact list below relies on.
  ClearLog();
  // This tap lands on a button and must not reach OnTap; the one at x = 20 lies beside the UI and
  // prints "tap 20".
  test::UiScreen::Tap("Language_en");
  test::UiScreen::TapAt({20, 500});
  host::Application::NotifyFocus(true);
  host::SceneObject::Find("GameMain")->SendMessage("ShowDebugPanel");
  // The low-memory event is raised with the automatic clean-up switched off, and must add no line
  // to the log.
  ZephonEngine::EngineConfig::Instance().Skip_Memory_Auto_Clean = true;
  host::Application::LowMemory().Raise();
  EXPECT_THAT(Logged(), ElementsAre("tap 20", "true", "table\ttable\ttable\ttable"));

  host::Application::NotifyQuit();
  EXPECT_EQ(host::Preferences::GetString("test_login_status"), "false");

  // Every line of the engine log reaches the crash reports, each kind through its own call.
  host::Android::ClearCalls();
  host::Log::Info("plain");
  host::Log::Warning("careful");
  std::vector<std::string> reports;
  for (const std::string& call : host::Android::Calls()) {
    // Keeps the arguments alone: a call that ends in "LogMessage(3, LogMessage, plain)" becomes
    // "(3, LogMessage, plain)". Warnings pass the filter too, as the called method has the same
    // name for them.
    if (call.find("LogMessage(") != std::string::npos) reports.push_back(call.substr(call.find('(')));
  }
  EXPECT_THAT(reports, testing::IsSupersetOf({"(3, LogMessage, plain)", "(5, LogWarning, careful)"}));
}

TEST_F(GameMainTest, TheBackdropGrowsOnePieceAFrameAndThePanelsComeAndGoAFrameApart) {
  ZephonEngine::EngineConfig::Instance().Skip_OTA = true;
  Boot();
  // One check for each thing that must appear, in the expected order: seven backdrop pieces, the
  // download panel, the version panel. The code below relies on the two panels being last.
  std::vector<std::function<bool()>> shown;
  for (int piece = 2; piece <= 8; ++piece) {
    const std::string name = fmt::format("UI/Prefabs/PreLoading/GameLauncherGo_{}.prefab", piece);
    // The name is captured by value because the check outlives this round of the loop.
    shown.emplace_back([name] { return host::SceneObject::Find(name) != nullptr; });
  }
  // Inactive panels count as well, since what matters is when the object is created, not when it
  // is seen.
  shown.emplace_back([] { return host::SceneObject::FindComponent<DownLoadProcessPanel>(host::Inactive::Include); });
  shown.emplace_back([] { return host::SceneObject::FindComponent<VersionCheckPanel>(host::Inactive::Include); });

  // -1 stands for not seen yet. A later check keeps the first frame that was noted.
  std::vector<int> first_frame(shown.size(), -1);
  int frame = 0;
  ASSERT_TRUE(RunUntil([&] {
    for (std::size_t i = 0; i < shown.size(); ++i) {
      if (first_frame[i] < 0 && shown[i]()) first_frame[i] = frame;
    }
    ++frame;
    return first_frame.back() >= 0;
  }));
  // Only the distance between neighbours counts, not the starting frame: 4, 5, 6 passes, while 4,
  // 4, 5 fails at index 1. A piece that never came keeps its -1 and fails too.
  for (std::size_t i = 1; i < first_frame.size(); ++i) EXPECT_EQ(first_frame[i] - first_frame[i - 1], 1) << i;

  // Once the content is in force, the panels go back to the pool in the same order, a frame apart.
  int load_panel_gone = -1;
  ASSERT_TRUE(RunUntil([&] {
    ++frame;
    if (load_panel_gone < 0 && !shown[shown.size() - 2]()) load_panel_gone = frame;
    return !shown.back()();
  }));
  // Both panels gone in the same frame would give 0, and the version panel going first would leave
  // -1 in place, so either fails.
  EXPECT_EQ(frame - load_panel_gone, 1);
  EXPECT_TRUE(host::Screen::NeverSleeps());
}

TEST(StartupFiguresTest, SizesAndTheBackdropsFieldOfView) {
  // 5 / 1024 is about 0.0049, which plain rounding would show as 0.00, yet a small size must not
  // look like nothing. 0.125 lies exactly halfway and goes up. 1023 still counts as kilobytes, and
  // 2048 / 1024 gives 2.00 megabytes.
  const std::pair<float, const char*> sizes[] = {
      {5 / 1024.0f, "0.01KB"}, {0.5f, "0.50KB"}, {0.125f, "0.13KB"}, {1023, "1023.00KB"}, {2048, "2.00MB"}};
  for (const auto& [kilobytes, text] : sizes) EXPECT_EQ(DownloadProxy::SizeText(kilobytes), text);
  EXPECT_NEAR(LauncherBackdrop::FieldOfView(1920, 1080), 37.15, 0.01);
}

using LuaResLoaderTest = test::ResourceTest;

TEST_F(LuaResLoaderTest, ADownloadWinsOverThePackAndBadPackEntriesArePassedOver) {
  Start({{"Lua/Packed.lua", "packed"}, {"Lua/Both.lua", "old"}});
  const std::string root = ZephonEngine::EngineSystem::Current().PersisDataPath() + "/Lua/";
  // The downloaded copy lies under the name that the resources give for the script, the next one
  // under its plain name; the loader must find both.
  host::WriteFile(root + Resources().GetRealLuaFileName("Both.lua") + ".bytes", "new");
  host::WriteFile(root + "Unlisted.lua.bytes", "unlisted");
  const std::string index = host::Environment::Current().BuiltInFolder() + "/Android/LuaCfg_64.bytes";
  // Puts a short entry, one that reaches past the pack, a negative one and an empty one before the
  // real index. The old text is read before the file is overwritten, so the good entries stay
  // behind the bad ones.
  host::WriteFile(index, "Short,1|Far,4,999|Minus,-1,2||" + host::ReadFile(index));

  LuaResLoader loader;
  // The constructor already reads the index, as nothing has been asked for yet. Three errors for
  // four bad entries: the empty one is passed over silently.
  EXPECT_EQ(Errors().size(), 3u);
  EXPECT_EQ(loader.ReadFile("Packed"), "packed");
  EXPECT_EQ(loader.ReadFile("Packed.lua"), "packed");
  EXPECT_EQ(loader.ReadFile("Both"), "new");
  EXPECT_EQ(loader.ReadFile("Unlisted"), "unlisted");
  // A rejected entry leaves no trace: the script counts as missing instead of giving wrong bytes.
  EXPECT_EQ(loader.ReadFile("Far"), std::nullopt);
}

TEST_F(LuaResLoaderTest, WithoutAPackScriptsAreBuiltInResources) {
  // With the pack switched off, the loader must find the script by its path below the script
  // folder, without the extension.
  test::StartWithContent({{"pack.json", R"({"scriptPack": false})"}, {"Corvane/Lua/ui/Panel.lua", "panel"}});
  EXPECT_EQ(LuaResLoader().ReadFile("ui/Panel"), "panel");
}

}  // namespace
