/*
 * Checks that wind, warm-up components and timeline clips change a cloth for a while and then hand
 * it back as it was. Each test spawns a cape with known settings, puts the component or timeline
 * under test beside it or on another object, and compares the cape at chosen moments. The shared
 * pattern is to disturb acceleration, frequency or enabled state, let time pass, and look for the
 * cape's own values again.
 */
#include "host/motion/cloth.h"

#include "host/motion/timeline_player.h"
#include "presentation/rendering/cloth/cloth_jittering.h"
#include "presentation/rendering/cloth/cloth_wind.h"
#include "support/world_test.h"

namespace {

using test::Near;

class ClothTest : public test::WorldTest {
 protected:
  // `beside` holds further components and must begin with a comma when it is not empty. The
  // acceleration (0, 1, 0) and the frequency 60 are the own values that the tests expect to see
  // again.
  static host::Cloth& SpawnCloth(const std::string& beside = "") {
    return *Spawn(
                R"({"name": "Cape", "components": [{"type": "Cloth", "externalAcceleration": [0, 1, 0], "solverFrequency": 60})" +
                beside + "]}")
                .GetComponent<host::Cloth>();
  }
};

TEST_F(ClothTest, WindDrivesTheClothsThatItFoundAndThatStillExist) {
  host::Cloth& doomed = SpawnCloth();
  const host::Cloth& cloth = SpawnCloth();
  // Turned 90 degrees about y, the wind blows along +x, which gives (25, 0, 0) and replaces the
  // cape's own upward acceleration.
  auto& wind = *Spawn(R"({"name": "Wind", "transform": {"rotation": [0, 90, 0]},
                          "components": [{"type": "ClothWind", "randomTimeStep": [0, 0]}]})")
                    .GetComponent<ClothWind>();
  RunFrames();
  // The wind found this cloth in the first frame and must now skip it. `late` appears after that
  // search and keeps its own values.
  doomed.Owner().DestroyNow();
  const host::Cloth& late = SpawnCloth();
  RunFrames(3);
  EXPECT_THAT(cloth.external_acceleration, Near(25, 0, 0));
  EXPECT_THAT(cloth.random_acceleration, Near(0, 0, 0));
  EXPECT_THAT(late.external_acceleration, Near(0, 1, 0));

  wind.overrideWind = false;
  wind.upRandomStrength = 30;
  RunFrames(3);
  const host::Vector3 gust = cloth.external_acceleration;
  // Without the override the cape's own upward 1 is added back to the wind.
  EXPECT_NEAR(gust.y, 1, 1e-3);
  EXPECT_THAT(cloth.random_acceleration, Near(0, 1, 0));
  RunFrames(3);
  EXPECT_NE(cloth.external_acceleration, gust);
  EXPECT_THAT(Errors(), testing::IsEmpty());
}

TEST_F(ClothTest, NewClothIsWarmedUpAndIgnoresItsObjectsMovement) {
  const host::Cloth& cloth = SpawnCloth(R"(, {"type": "ClothJittering"})");
  // The times add up: at 0.2 seconds the cape is still off, at 0.3 it is on but still solving at
  // 200, and at 0.8 it has its own 60 back. It is moved before each step, and no motion may reach
  // the cloth.
  for (const auto& [seconds, on, frequency] : {std::tuple(0.2f, false, 200), {0.1f, true, 200}, {0.5f, true, 60}}) {
    cloth.GetTransform().SetPosition({seconds, 0, 0});
    RunSeconds(seconds);
    EXPECT_EQ(cloth.Enabled(), on);
    EXPECT_EQ(cloth.solver_frequency, frequency);
    EXPECT_EQ(cloth.TransformMotion(), host::Vector3());
  }
}

TEST_F(ClothTest, LauncherClothCanBeSwitchedOffForAMoment) {
  const host::Cloth& cloth = SpawnCloth(R"(, {"type": "ClothJitteringForLauncher"})");
  auto& steadier = *cloth.Owner().GetComponent<ClothJitteringForLauncher>();
  RunFrames();
  // The routine runs up to its first wait at once, so the cloth is off before any frame has
  // passed.
  steadier.StartRoutine(steadier.switchCloth());
  EXPECT_FALSE(cloth.Enabled());
  RunFrames(2);
  EXPECT_TRUE(cloth.Enabled());
}

TEST_F(ClothTest, ClipsGiveTheClothBackAsTheyFoundIt) {
  const host::Cloth& cloth =
      SpawnCloth(R"(, {"type": "TimelinePlayer", "bindings": {"Cape": "#Cape"}, "timeline": {"duration": 3,
      "tracks": [{"type": "ClothSwitchTrack", "name": "Cape", "clips": [
          {"duration": 0.5, "asset": {"type": "ClothSwitchAsset"}},
          {"start": 0.5, "duration": 1, "asset": {"type": "ClothWarmUpAsset", "template": {"warmUpFrequency": 300}}}]}]}})");
  RunSeconds(0.25f);
  EXPECT_FALSE(cloth.Enabled());
  // Now at 0.75 seconds, inside the warm-up clip that runs from 0.5 to 1.5.
  RunSeconds(0.5f);
  EXPECT_TRUE(cloth.Enabled());
  EXPECT_EQ(cloth.solver_frequency, 300);

  auto& player = *cloth.Owner().GetComponent<host::TimelinePlayer>();
  // Pausing inside the clip already returns the frequency, without a frame in between; resuming
  // applies it again.
  player.Pause();
  EXPECT_EQ(cloth.solver_frequency, 60);
  player.Resume();
  RunFrames();
  EXPECT_EQ(cloth.solver_frequency, 300);
  RunSeconds(1);
  EXPECT_EQ(cloth.solver_frequency, 60);
}

TEST_F(ClothTest, OverlappingWarmUpsLeaveTheClothItsOwnFrequency) {
  const host::Cloth& cloth = SpawnCloth(R"(, {"type": "ClothJittering"},
      {"type": "TimelinePlayer", "bindings": {"Cape": "#Cape"}, "timeline": {"duration": 3,
      "tracks": [{"type": "ClothSwitchTrack", "name": "Cape", "clips": [
          {"start": 0.5, "duration": 1, "asset": {"type": "ClothWarmUpAsset", "template": {"warmUpFrequency": 300}}},
          {"start": 1, "duration": 1, "asset": {"type": "ClothWarmUpAsset", "template": {"warmUpFrequency": 400}}}]}]}})");
  // The checks fall at 0.25, 0.85, 1.75 and 2.25 seconds. The second clip starts at 1 while the
  // first still holds 300, so a clip that simply restored what it found would leave a borrowed
  // frequency behind instead of 60.
  for (const auto& [seconds, frequency] : {std::pair(0.25f, 200), {0.6f, 300}, {0.9f, 400}, {0.5f, 60}}) {
    RunSeconds(seconds);
    EXPECT_EQ(cloth.solver_frequency, frequency);
  }
}

TEST_F(ClothTest, ATimelineThatEndsInsideItsClipsGivesTheClothBack) {
  const host::Cloth& cloth = SpawnCloth();
  host::SceneObject& director = Spawn(R"({"name": "Director", "components": [{"type": "TimelinePlayer", "timeline": {
      "tracks": [{"type": "ClothSwitchTrack", "name": "Cape", "clips": [
          {"duration": 1, "asset": {"type": "ClothSwitchAsset"}},
          {"duration": 1, "asset": {"type": "ClothWarmUpAsset"}}]}]}}]})");
  director.GetComponent<host::TimelinePlayer>()->Bind("Cape", &cloth.Owner());
  RunFrames(2);
  // These two make sure that the clips have taken hold; otherwise the checks after the destruction
  // would pass without proving anything.
  ASSERT_FALSE(cloth.Enabled());
  ASSERT_EQ(cloth.solver_frequency, 200);
  // The player goes while both clips are active, and no frame follows, so the cloth must be
  // restored during the destruction itself.
  director.DestroyNow();
  EXPECT_TRUE(cloth.Enabled());
  EXPECT_EQ(cloth.solver_frequency, 60);
}

}  // namespace
