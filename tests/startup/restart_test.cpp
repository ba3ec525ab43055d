/*
 * Checks a restart that a script asks for, in two stages: what must be gone when the call returns,
 * and what goes in the frame after it. The fixture builds objects that should survive and objects
 * that should not. The test then leaves a load and a payment unanswered across the restart, to see
 * that the first is dropped and the second still arrives.
 */
#include "startup/restart.h"

#include "engine/root/engine_system.h"
#include "host/assets/asset_library.h"
#include "host/assets/bundle.h"
#include "host/audio/sound_engine.h"
#include "host/base/files.h"
#include "platform/social/social_manager.h"
#include "presentation/sound/sound_manager.h"
#include "support/resource_test.h"
#include "ui/restart/restart_bg.h"

namespace {

using host::SceneObject;
using testing::ElementsAre;

class RestartTest : public test::ResourceTest {
 protected:
  RestartTest() {
    Start({{"UI/Panel.prefab", R"({"name": "Panel"})"},
           {"Late/Late.prefab", R"({"name": "Late"})"},
           {"Other/Other.prefab", R"({"name": "Other"})"}});
    // SocialKit and the cover have to outlive the restart; the event system and the tagged root
    // have to go. The veil starts inactive, so finding it active later proves that the cover was
    // shown.
    for (const char* json : {R"({"name": "SocialKit", "components": [{"type": "SocialKit"}]})",
                             R"({"name": "Cover", "components": [{"type": "RestartBG", "Container": "#Veil"}],
                                 "children": [{"name": "Veil", "active": false}]})",
                             R"({"name": "EventSystem"})", R"({"name": "Root", "tag": "UIRoot"})"}) {
      Spawn(json);
    }
    InstallRestart();
  }
};

TEST_F(RestartTest, TearsDownAtOnceUnloadsTheBundlesNextFrameAndKeepsPendingAnswers) {
  ASSERT_TRUE(Pool({"UI/Panel.prefab"}));
  // The facade's clear closes the bundles that only it used; one that it never knew stays open until the next frame.
  const auto other = host::Bundle::OpenFromMemory(host::ReadFile(PackagedBundle("Other.bundle")));
  host::SoundEngine::Current().Initialize();
  SoundManager::Instance().PostEvent("wind", *SceneObject::Find("Root"));
  bool lateFinished = false;
  // Still pending when the restart comes. Its callback must never run, not even in the frames that
  // follow.
  Loader().AddPoolTemplate({"Late/Late.prefab"}, [&](host::Object*) { lateFinished = true; });
  // Two bundles are open: the pooled panel's and the one opened by hand. The late one is not among
  // them yet.
  ASSERT_TRUE(other && host::AssetLibrary::OpenBundleCount() == 2);
  ClearLog();

  // Two restarts in a row within one frame: the second must do no harm although the engine is
  // already gone.
  Lua(R"(
    SocialManager.Pay("p", "o", "s", "r", "1", "", function(result) paid = result end)
    SocialManager.RestartGame()
    SocialManager.RestartGame())");
  EXPECT_FALSE(ZephonEngine::EngineSystem::Instance());
  EXPECT_TRUE(SceneObject::Find("Veil")->ActiveSelf());
  EXPECT_TRUE(host::SoundEngine::Current().Playing().empty());
  EXPECT_TRUE(SceneObject::Find("GameMain") && SceneObject::Find("EventSystem"));
  EXPECT_TRUE(other->IsOpen());

  RunFrames();
  EXPECT_FALSE(SceneObject::Find("GameMain"));
  EXPECT_FALSE(SceneObject::Find("EventSystem"));
  EXPECT_FALSE(SceneObject::FindWithTag("UIRoot"));
  EXPECT_FALSE(other->IsOpen());
  EXPECT_EQ(host::AssetLibrary::OpenBundleCount(), 0);
  // Time enough for a late answer to show up, if the dropped load could still finish.
  RunFrames(3);
  EXPECT_FALSE(lateFinished);
  EXPECT_TRUE(SceneObject::Find("SocialKit") && SceneObject::Find("Cover"));

  // The answer came in the frames after the restart.
  EXPECT_THAT(Lua<std::string>("return paid"), testing::StartsWith("success"));
  // The payment's line comes last, after both pairs of restart lines, so the answer was delivered
  // afterwards.
  EXPECT_THAT(Logged(),
              ElementsAre("[SocialManager]______RestartGame", "[SocialKit]______RestartGame",
                          "[SocialManager]______RestartGame", "[SocialKit]______RestartGame", "Social PayCallback : "));
}

}  // namespace
