#include <algorithm>

#include "engine/config/engine_config.h"
#include "host/assets/scene_loader.h"
#include "host/scene/stage.h"
#include "host/script/script_state.h"
#include "support/client_process.h"
#include "support/world_test.h"

namespace {

constexpr const char* kMain = R"(
  levels = ""
  function OnLevelWasLoaded(index, path, mode) levels = levels .. index .. " " .. path .. " " .. mode .. ";" end
  function Main() Host.SceneLoader.Load("Probe", 1) end
  local frames = 0
  function Update()
    frames = frames + 1
    if frames == 2 then Host.SceneLoader.Load("Probe.scene", 1) end
  end
)";

/// Scripts of the first start that load the boot scene beside the one that stands, before and after they restart: the
/// second start does neither.
constexpr const char* kRestartingMain = R"(
  function OnLevelWasLoaded() end
  function Main()
    print("Main runs")
    if Host.Preferences.HasKey("restarted") then return end
    Host.Preferences.SetInt("restarted", 1)
    Host.SceneLoader.Load("Launcher", 1)
    SocialManager.RestartGame()
    Host.SceneLoader.Load("Launcher", 1)
  end
  function Update() updates = (updates or 0) + 1 end
)";

/// The sample with a scene and scripts of the test's own, installed before the test's world exists: packing makes a
/// world of its own.
struct ProbePhone {
  explicit ProbePhone(const char* main) {
    phone.Install({{"builtin/Probe.scene", R"({"objects": [{"name": "ProbeRoot"}]})"}, {"Corvane/Lua/Main.lua", main}});
  }

  test::Phone phone;
};

/// Its start-up in the test's own world.
class StartUpTest : public ProbePhone, public test::WorldTest {
 protected:
  explicit StartUpTest(const char* main) : ProbePhone(main) {
    phone.Configure({});
    ZephonEngine::EngineConfig::Instance().Skip_OTA = true;
    host::SceneLoader::Load("Launcher", host::LoadMode::Single);
  }

  static const std::string& NameOf(const std::unique_ptr<host::Scene>& scene) { return scene->Info().name; }
};

class LevelLoadedTest : public StartUpTest {
 protected:
  LevelLoadedTest() : StartUpTest(kMain) {}
};

class RestartAfterLoadTest : public StartUpTest {
 protected:
  RestartAfterLoadTest() : StartUpTest(kRestartingMain) {}
};

// The scripts hear of every scene that they load, also of one that "Main" loads before the scripts listen for scenes.
TEST_F(LevelLoadedTest, ASceneThatAScriptLoadsReachesOnLevelWasLoaded) {
  ASSERT_TRUE(RunUntil([] { return std::ranges::count(host::Stage::Current().Scenes(), "Probe", NameOf) == 2; }));
  // The built-in scenes are numbered in alphabetical order: "Launcher", then "Probe".
  EXPECT_EQ(host::ScriptState::Current()->Run<std::string>("return levels"), "1 Probe.scene 1;1 Probe.scene 1;");
}

// The scenes that the scripts ask for around a restart are dropped: the restart starts the client once, in one script
// state.
TEST_F(RestartAfterLoadTest, DropsTheScenesStillToArriveAndStartsOnce) {
  ASSERT_TRUE(RunUntil([&] { return CountLogged("Main runs") == 2; }));
  host::ScriptState* const restarted = host::ScriptState::Current();
  RunFrames(30);
  EXPECT_EQ(CountLogged("Main runs"), 2);
  EXPECT_EQ(CountLogged("[GameMain]Init zephon engine"), 2);
  EXPECT_EQ(std::ranges::count(host::Stage::Current().Scenes(), "Launcher", NameOf), 1);
  EXPECT_EQ(host::ScriptState::Current(), restarted);
  EXPECT_GE(restarted->Run<int>("return updates"), 30);
}

}  // namespace
