/*
 * Tests how a quality tier reaches the render settings, the stored preference and the scene.
 * QualityController is one shared instance that takes its tier from the preferences, applies it
 * and tells its listeners through OnQualityChange; the components that hide parts of an object
 * react to it. QualityManager is a separate static route: SetLevel chooses a level, and
 * RefreshLevel then applies it to lights, tagged effects and post-processing.
 */
#include "host/graphics/light.h"
#include "host/graphics/render_settings.h"
#include "host/graphics/renderer.h"
#include "host/io/preferences.h"
#include "host/motion/cloth.h"
#include "host/motion/particle_system.h"
#include "host/motion/virtual_camera.h"
#include "host/scene/application.h"
#include "presentation/rendering/quality/quality_controller.h"
#include "presentation/rendering/quality/quality_manager.h"
#include "support/world_test.h"

namespace {

using enum QualityController::QualityLevel;
using Resolution = host::RenderSettings::Resolution;
using testing::ElementsAre;

class QualityTest : public test::WorldTest {
 protected:
  // The fallback of -9 equals none of the values expected here, so a missing entry cannot pass for
  // a stored tier.
  static int Stored() { return host::Preferences::GetInt("Prefs_Quality_Key", -9); }

  const host::RenderSettings& settings = host::RenderSettings::Current();
};

TEST_F(QualityTest, StartsHighAndSwitchesWithoutCompounding) {
  int changes = 0;
  QualityController::Instance()->OnQualityChange.Add([&] { ++changes; });
  RunFrames();
  EXPECT_EQ(Stored(), 1);
  EXPECT_EQ(settings.maximum_shader_lod, 400);

  // Low scales 1280 x 720 by 0.8 to 1024 x 576. Setting it twice shows that scaling starts from
  // the original size; from the current one the second call would give about 819 x 461.
  Lua("for _ = 1, 2 do QualityController.Instance:SetQuality(QualityController.QualityLevel.Low) end");
  EXPECT_EQ(changes, 2);
  EXPECT_EQ(Stored(), 0);
  EXPECT_EQ(settings.resolution, (Resolution{1024, 576}));
  EXPECT_EQ(settings.shadows, host::ShadowQuality::HardOnly);

  // After Low, 7 brings back the full size, but with a shader LOD of 300 instead of the 400 at the
  // start, and without post-processing.
  Lua("QualityController.Instance:SetQuality(7)");
  EXPECT_EQ(settings.resolution, (Resolution{1280, 720}));
  EXPECT_EQ(settings.maximum_shader_lod, 300);
  EXPECT_FALSE(Lua<bool>("return QualityController.Instance.PostProcessEnabled"));
}

TEST_F(QualityTest, OneControllerTakesTheStoredTierAndLastsUntilQuitting) {
  host::Preferences::SetInt("Prefs_Quality_Key", 0);
  // The parent's component stands ahead of the controller in the tree, yet the list below must
  // hold the child's controller and no other.
  const host::SceneObject& first = Spawn(R"({"name": "Scene", "components": [{"type": "QualityHideCloth"}],
      "children": [{"name": "Quality", "components": [{"type": "QualityController"}]}]})");
  Spawn(R"({"name": "Second", "components": [{"type": "QualityController"}]})");
  RunFrames();
  EXPECT_THAT(host::SceneObject::FindComponents<QualityController>(),
              ElementsAre(first.GetTransform().GetChild(0).Owner().GetComponent<QualityController>()));
  EXPECT_EQ(QualityController::Instance()->Quality(), Low);
  host::Application::NotifyQuit();
  // The first test gets a controller without spawning one; after quitting, Instance returns null
  // rather than a new one.
  EXPECT_FALSE(QualityController::Instance());
}

TEST_F(QualityTest, HiddenPartsComeBackOnlyIfTheyWereOn) {
  host::SceneObject& object =
      Spawn(R"({"name": "Banner", "components": [{"type": "QualityHideObject"}, {"type": "MeshRenderer"},
      {"type": "LineRenderer", "enabled": false}], "children": [{"name": "Flag", "components": [{"type": "Cloth"}, {"type": "ParticleSystem"}]}]})");
  const auto states = [&] {
    const auto renderers = object.GetComponents<host::Renderer>();
    return std::vector{renderers[0]->Enabled(), renderers[1]->Enabled(),
                       object.GetComponentInChildren<host::Cloth>()->Enabled(),
                       object.GetComponentInChildren<host::ParticleSystem>()->emission_enabled};
  };
  EXPECT_THAT(states(), testing::Each(false)) << "before the controller's first frame";
  RunFrames();
  // The line renderer was off from the start. Being hidden must not blur that, so it stays off
  // while the rest return.
  EXPECT_THAT(states(), ElementsAre(true, false, true, true));
  QualityController::Instance()->SetQuality(Low);
  EXPECT_THAT(states(), testing::Each(false));
  object.DestroyNow();
  // A handler left behind would call into a destroyed component at the next change.
  EXPECT_TRUE(QualityController::Instance()->OnQualityChange.Empty());
}

TEST_F(QualityTest, OlderFlagsGiveShadowsBackToTheLightsThatHadThem) {
  host::SceneObject& scene = Spawn(R"({"name": "Scene", "components": [{"type": "PostProcessExtension"}], "children": [
      {"name": "Sun", "components": [{"type": "Light", "shadows": "Hard"}]}, {"name": "Lamp", "components": [{"type": "Light"}]},
      {"name": "Mist", "tag": "QualitySceneEffect", "children": [{"name": "Wisp", "components": [{"type": "MeshRenderer"}]}]}]})");
  const auto lights = scene.GetComponentsInChildren<host::Light>();
  // Two levels that switch off come first: at the second the Sun already has no shadows, and that
  // must not overwrite the memory of having had them. Its hard shadows return as soft ones, while
  // the Lamp, which had none, gets none.
  for (const auto& [level, on] : {std::pair(2, false), {5, false}, {1, true}}) {
    QualityManager::SetLevel(level);
    QualityManager::RefreshLevel();
    EXPECT_EQ(lights[0]->shadows, on ? host::LightShadows::Soft : host::LightShadows::None);
    EXPECT_EQ(lights[1]->shadows, host::LightShadows::None);
    EXPECT_EQ(scene.GetComponentInChildren<host::Renderer>()->Enabled(), on);
    EXPECT_EQ(scene.GetComponent<host::PostProcessExtension>()->Enabled(), on);
  }
}

}  // namespace
