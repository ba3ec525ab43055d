/*
 * Plays one authored timeline under different settings and reads its effect from the scene:
 * Mover's x and whether Lamp is active. The first frame after enabling shows time 0 and each later
 * one adds a sixtieth of a second. Malformed clips must already fail when the template is read.
 */
#include "host/motion/timeline_player.h"
#include "support/world_test.h"

namespace host {
namespace {

class TimelineTest : public test::WorldTest {
 protected:
  /// "Mover" goes from x 0 to 2 in two seconds, and cross-fades during the second into a clip that holds x at 10.
  /// "Lamp" is on from 1 to 2. It all lasts three seconds.
  TimelinePlayer& Direct(const std::string& settings) {
    // The settings are spliced in as JSON fields and must not be empty, because a comma follows
    // them. The clip that starts later is listed first, so playback cannot rely on the order in
    // the file. "Unbound" has no binding and must be passed over without an error.
    return *Spawn(R"({"name": "Stage", "children": [{"name": "Mover"}, {"name": "Lamp"}], "components": [
      {"type": "TimelinePlayer", )" +
                  settings + R"(, "bindings": {"Move": "#Mover", "Light": "#Lamp"},
       "timeline": {"tracks": [
        {"type": "AnimationTrack", "name": "Move", "clips": [
          {"start": 1, "duration": 2, "asset": {"type": "AnimationClip", "tracks": [{"curve": {"keys": [[0, 10]]}}]}},
          {"start": 0, "duration": 2, "asset": {"type": "AnimationClip",
                                                "tracks": [{"curve": {"keys": [[0, 0], [2, 2]], "linear": true}}]}}]},
        {"type": "ActivationTrack", "name": "Light", "clips": [{"start": 1, "duration": 1}]},
        {"type": "ActivationTrack", "name": "Unbound", "clips": [{"duration": 1}]}]}}]})")
                .GetComponent<TimelinePlayer>();
  }

  static float MoverX() { return SceneObject::Find("Mover")->GetTransform().LocalPosition().x; }
};

TEST_F(TimelineTest, PlaysOnceEnabledAndShowsAnyTimeWhilePaused) {
  TimelinePlayer& player = Direct(R"("enabled": false)");
  RunSeconds(1);
  EXPECT_EQ(MoverX(), 0);
  player.SetEnabled(true);
  // 31 frames make 30 steps, which is 0.5 seconds.
  RunFrames(31);
  EXPECT_NEAR(MoverX(), 0.5, 1e-3);

  player.Pause();
  // At 1.5 the fade is half done, (1.5 + 10) / 2 = 5.75. The next row goes backwards, and 99 is
  // clamped to the end at 3.
  for (const auto& [time, x, lit] : {std::tuple{1.5, 5.75, true}, {0.25, 0.25, false}, {99, 10, false}}) {
    player.SetCurrentTime(time);
    RunFrames(2);
    EXPECT_NEAR(MoverX(), x, 1e-3) << time;
    // Find does not return inactive objects, so null means that the lamp is off.
    EXPECT_EQ(SceneObject::Find("Lamp") != nullptr, lit) << time;
  }
  EXPECT_EQ(player.CurrentTime(), 3);
  EXPECT_THAT(Errors(), testing::IsEmpty());
}

TEST_F(TimelineTest, StopsHoldsOrLoopsAtItsEnd) {
  for (const auto& [end, time, playing] : {std::tuple{"Stop", 0.0, false}, {"Hold", 3, false}, {"Loop", 0.5, true}}) {
    TimelinePlayer& player = Direct(fmt::format(R"("end": "{}")", end));
    // 210 steps are 3.5 seconds, half a second past the end. Stop sets the time back to 0 but
    // leaves Mover at 10.
    RunFrames(211);
    EXPECT_NEAR(player.CurrentTime(), time, 1e-3) << end;
    EXPECT_EQ(player.IsPlaying(), playing) << end;
    EXPECT_NEAR(MoverX(), playing ? 0.5 : 10, 1e-3) << end;
    // The next round looks up "Mover" by name and must not find this one.
    player.Owner().DestroyNow();
  }
}

TEST_F(TimelineTest, RejectsClipsThatCannotPlay) {
  for (const char* clip :
       {R"({"duration": 0})", R"({"start": -1, "duration": 2})", R"({"duration": 1, "asset": {"type": "Material"}})"}) {
    EXPECT_THROW(Template(std::string(R"({"name": "A", "components": [{"type": "TimelinePlayer", "timeline":
                                          {"tracks": [{"type": "AnimationTrack", "clips": [)") +
                          clip + "]}]}}]}"),
                 ValueError)
        << clip;
  }
}

}  // namespace
}  // namespace host
