#include <algorithm>

#include "engine/config/engine_config.h"
#include "host/assets/scene_loader.h"
#include "host/scene/stage.h"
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

/// The sample with a scene and scripts of the test's own, installed before the test's world exists: packing makes a
/// world of its own.
struct ProbePhone {
  ProbePhone() {
    phone.Install(
        {{"builtin/Probe.scene", R"({"objects": [{"name": "ProbeRoot"}]})"}, {"Corvane/Lua/Main.lua", kMain}});
  }

  test::Phone phone;
};

/// Its start-up in the test's own world.
class LevelLoadedTest : public ProbePhone, public test::WorldTest {
 protected:
  LevelLoadedTest() {
    phone.Configure({});
    ZephonEngine::EngineConfig::Instance().Skip_OTA = true;
    host::SceneLoader::Load("Launcher", host::LoadMode::Single);
  }

  static const std::string& NameOf(const std::unique_ptr<host::Scene>& scene) { return scene->Info().name; }
};

// The scripts hear of every scene that they load, also of one that "Main" loads before the scripts listen for scenes.
TEST_F(LevelLoadedTest, ASceneThatAScriptLoadsReachesOnLevelWasLoaded) {
  ASSERT_TRUE(RunUntil([] { return std::ranges::count(host::Stage::Current().Scenes(), "Probe", NameOf) == 2; }));
  // The built-in scenes are numbered in alphabetical order: "Launcher", then "Probe".
  EXPECT_EQ(host::ScriptState::Current()->Run<std::string>("return levels"), "1 Probe.scene 1;1 Probe.scene 1;");
}

}  // namespace
