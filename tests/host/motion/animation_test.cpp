/*
 * Drives animators, clip players and particle systems frame by frame and compares poses, fired
 * events and particle counts with values worked out by hand. Objects and clips come from JSON, as
 * authored content does. A frame lasts a sixtieth of a second, so frame counts translate directly
 * into clip times and fade weights. Listener records the events that clips send to its object, and
 * one of its messages destroys that object in the middle of playback.
 */
#include "host/base/json.h"
#include "host/base/type.h"
#include "host/motion/animator.h"
#include "host/motion/clip_player.h"
#include "host/motion/particle_system.h"
#include "support/ui_test.h"

namespace host {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

struct Listener : Component {
  static void Describe(Type<Listener>& type) {
    type.Message("Text", [](Listener& self, std::string_view text) { self.heard.emplace_back(text); });
    type.Message("Whole", [](Listener& self, const FiredEvent& event) {
      self.heard.push_back(fmt::format("{} {} {}", event.clip->Name(), event.time, event.object->Name()));
    });
    // The object goes at once, while the clip player is still delivering events to it.
    type.Message("Vanish", [](Listener& self) { self.Owner().DestroyNow(); });
  }

  std::vector<std::string> heard;
};

class AnimationTest : public test::WorldTest {
 protected:
  AnimationTest() { TypeRegistry::Current().Add<Listener, Component>("Listener"); }

  static std::shared_ptr<AnimationClip> Clip(std::string_view fields) {
    // Doubled braces are fmt's escape for single ones; only the last pair of single braces takes
    // the fields.
    const Value json = ParseJson(fmt::format(R"({{"type": "AnimationClip", {}}})", fields));
    return std::static_pointer_cast<AnimationClip>(ReadAsset({json, "clip", {}}, "Clip"));
  }
  // A curve with one key has the same value at every time, so the pose does not depend on how long
  // the clip has run.
  static std::shared_ptr<AnimationClip> HoldAt(float y) {
    return Clip(
        fmt::format(R"("tracks": [{{"path": "Arm", "channel": "PositionY", "curve": {{"keys": [[1, {}]]}}}}])", y));
  }

  // Idle is listed first and is the state the animator starts in. Swing's events are deliberately
  // out of time order, and one of its tracks names a child that does not exist. The arm rests at x
  // 7, which no track touches, so a change there would show.
  static SceneObject& Unit() {
    return Spawn(R"({"name": "Unit", "children": [{"name": "Arm", "transform": {"position": [7, 0, 0]}}],
      "components": [{"type": "Listener"}, {"type": "Animator", "controller": {
        "parameters": [{"name": "Go", "kind": "Trigger"}, {"name": "Pace", "value": 1}],
        "states": [
          {"name": "Idle", "clip": {"name": "Rest", "length": 1, "loop": true,
                                    "events": [{"time": 1, "function": "Text", "text": "lap"}]}},
          {"name": "Swing", "speedParameter": "Pace", "clip": {"name": "Hit",
            "tracks": [{"path": "Arm", "channel": "PositionY", "curve": {"keys": [[0, 0], [1, 10]], "linear": true}},
                       {"path": "Nowhere", "curve": {"keys": [[0, 1]]}}],
            "events": [{"time": 0.5, "function": "Whole", "object": {"type": "DataAsset", "name": "Spark"}},
                       {"time": 0, "function": "Text", "text": "begin"}]}}],
        "transitions": [{"from": "Idle", "to": "Swing", "conditions": [{"parameter": "Go"}]},
                        {"from": "Swing", "to": "Idle", "exitTime": 1, "duration": 0.5}]}}]})");
  }
};

TEST(AnimationCurveTest, FollowsItsKeysSlopesAndWrapMode) {
  // Keys are time, value, incoming slope and outgoing slope, with slopes of zero when left out.
  // Between (0, 0) and (1, 1) that gives 3t² - 2t³, which is 0.15625 at 0.25. Slopes of 0.5 from
  // (0, 0) to (2, 1) give a straight line, 0.25 at 0.5. Wrap 1 repeats, so 2.25 becomes 0.25; wrap
  // 2 runs back, so 1.25 becomes 0.75.
  const struct {
    const char* json;
    float time;
    float value;
  } cases[] = {{"{}", 1, 0},
               {R"({"keys": [[1, 2], [3, 4]]})", 0, 2},
               {R"({"keys": [[1, 2], [3, 4]]})", 9, 4},
               {R"({"keys": [[0, 0], [1, 1]]})", 0.25f, 0.15625f},
               {R"({"keys": [[0, 0, 0, 0.5], [2, 1, 0.5, 0]]})", 0.5f, 0.25f},
               {R"({"keys": [[0, 0], [1, 1]], "linear": true, "wrap": 1})", 2.25f, 0.25f},
               {R"({"keys": [[0, 0], [1, 1]], "linear": true, "wrap": 2})", 1.25f, 0.75f}};
  for (const auto& row : cases) {
    EXPECT_FLOAT_EQ(Read<AnimationCurve>(ParseJson(row.json)).Evaluate(row.time), row.value) << row.json;
  }
  // Colour and alpha have separate keys. At 0.75 the alpha is halfway between its keys at 0.5 and
  // 1.
  const Gradient gradient{{{0, kBlack}, {1, kWhite}}, {{0.5f, 1}, {1, 0}}};
  EXPECT_EQ(gradient.Evaluate(0.75f), (Color{0.75f, 0.75f, 0.75f, 0.5f}));
}

TEST_F(AnimationTest, ATriggerPlaysAStateThroughWithItsEventsAndFadesBack) {
  SceneObject& unit = Unit();
  auto& animator = *unit.GetComponent<Animator>();
  const Transform& arm = unit.GetTransform().GetChild(0);
  RunSeconds(2.1f);
  // The time of a looping state keeps counting past 1, so its whole part is the number of laps
  // done.
  EXPECT_NEAR(animator.NormalizedTime(), 2.1f, 0.02f);

  SetGlobal("animator", &animator);
  Lua("animator:SetFloat('Pace', 2) animator:SetTrigger('Go') animator:SetTrigger('Typo')");
  // 18 frames are 0.3 seconds, which at a pace of 2 is 0.6 of the clip, and the linear track then
  // stands at 6.
  RunFrames(18);
  EXPECT_EQ(animator.CurrentState(), "Swing");
  EXPECT_FALSE(animator.GetBool("Go"));
  EXPECT_THAT(arm.LocalPosition(), test::Near(7, 6, 0));
  EXPECT_THAT(unit.GetComponent<Listener>()->heard, ElementsAre("lap", "lap", "begin", "Hit 0.5 Spark"));
  EXPECT_EQ(CountLogged("no parameter 'Typo'"), 1);

  // After 45 frames, 0.75 seconds, Swing has ended at 0.5 and the fade of 0.5 seconds is half
  // done. Idle does not move the arm, so the blend lies between 10 and the resting height of 0.
  RunFrames(27);
  EXPECT_TRUE(animator.IsInTransition());
  EXPECT_NEAR(arm.LocalPosition().y, 5, 0.4f);
  RunFrames(20);
  EXPECT_EQ(animator.CurrentState(), "Idle");
  EXPECT_THAT(arm.LocalPosition(), test::Near(7, 0, 0));
}

TEST_F(AnimationTest, OverridesKeepTheStateAndFallThroughToTheControllerBelow) {
  SceneObject& unit = Unit();
  auto& animator = *unit.GetComponent<Animator>();
  animator.Play("Swing");
  const auto inner = std::make_shared<AnimatorOverrideController>(animator.Controller());
  auto overrides = inner->Overrides();
  ASSERT_EQ(overrides.size(), 2);
  // The second entry stands for Swing's clip. The outer controller set below replaces nothing
  // itself, so the clip has to be found through the inner one.
  overrides[1].replacement = HoldAt(3);
  inner->ApplyOverrides(overrides);
  animator.SetController(std::make_shared<AnimatorOverrideController>(inner));
  RunFrames();
  EXPECT_EQ(animator.CurrentClip(), overrides[1].replacement);
  EXPECT_FLOAT_EQ(unit.GetTransform().GetChild(0).LocalPosition().y, 3);

  // Deactivation discards the state that Play chose and returns to the first one.
  unit.SetActive(false);
  EXPECT_EQ(animator.CurrentState(), "Idle");
}

TEST_F(AnimationTest, AControllerThatNamesAMissingStateIsRejected) {
  EXPECT_THAT(
      [] {
        ReadAsset({ParseJson(R"({"type": "AnimatorController", "transitions": [{"to": "X"}]})"), "c", {}}, "");
      },
      testing::ThrowsMessage<ValueError>(HasSubstr("no state 'X'")));
}

TEST_F(AnimationTest, TheClipPlayerCrossFadesAndSurvivesAnEventThatDestroysIt) {
  const Ref<SceneObject> actor = Spawn(
      R"({"name": "Actor", "components": [{"type": "ClipPlayer"}, {"type": "Listener"}], "children": [{"name": "Arm"}]})");
  auto& player = *actor->GetComponent<ClipPlayer>();
  player.AddClip(HoldAt(2), "low");
  player.AddClip(HoldAt(6), "high");
  player.Play("low");
  player.CrossFade("high", 1);
  // A quarter of the fade has passed, so the height is 2 * 0.75 + 6 * 0.25 = 3.
  RunFrames(15);
  EXPECT_THAT(actor->GetTransform().GetChild(0).LocalPosition(), test::Near(0, 3, 0));

  // The first event destroys the player and the listener, so the second must be dropped without an
  // error.
  player.AddClip(Clip(R"("events": [{"function": "Vanish"}, {"function": "Vanish"}])"), "end");
  player.Play("end");
  RunFrames(2);
  EXPECT_FALSE(actor);
  EXPECT_THAT(Errors(), IsEmpty());
}

TEST_F(AnimationTest, ParticlesFollowTheDelayTheDurationAndStop) {
  SceneObject& root = Spawn(R"({"name": "Fx", "components": [{"type": "ParticleSystem", "startDelay": 0.5,
      "duration": 1, "looping": false, "rate": 10, "burst": 3, "startLifetime": 2}],
    "children": [{"name": "Smoke", "components": [{"type": "ParticleSystem", "startLifetime": 1}]}]})");
  auto& once = *root.GetComponent<ParticleSystem>();
  auto& smoke = *root.GetTransform().GetChild(0).Owner().GetComponent<ParticleSystem>();
  RunSeconds(0.4f);
  EXPECT_EQ(once.ParticleCount(), 0);
  // The time is now 1.6. Emission ran from 0.5 to 1.5 and gave 10 + 3 particles, and with a
  // lifetime of 2 none has died yet.
  RunSeconds(1.2f);
  EXPECT_EQ(once.ParticleCount(), 13);
  EXPECT_FALSE(once.IsPlaying());

  // Stop reaches the child system too, but it only ends emission; particles already out live to
  // their end.
  once.Stop();
  EXPECT_TRUE(smoke.IsAlive());
  RunSeconds(2);
  EXPECT_FALSE(once.IsAlive() || smoke.IsAlive());
  once.Play(Children::Skip);
  EXPECT_TRUE(once.IsPlaying() && !smoke.IsPlaying());
}

TEST_F(AnimationTest, ParticlesAreDrawnFacingTheCamera) {
  const test::UiScreen screen;
  // The camera stands at x -5 and looks along x. A square lying in the plane of x and y would be
  // seen edge-on, so the red pixel needs one that is turned to the camera.
  Spawn(
      R"({"name": "Eye", "transform": {"position": [-5, 0, 0], "rotation": [0, 90, 0]}, "components": [{"type": "Camera"}]})");
  Spawn(R"({"name": "Fx", "components": [{"type": "ParticleSystemRenderer"},
    {"type": "ParticleSystem", "burst": 1, "startSpeed": 0, "startColor": "#FF0000"}]})");
  RunFrames();
  EXPECT_EQ(screen.ColorAt(410, 320), "#FF0000");
  EXPECT_EQ(screen.ColorAt(600, 300), "#000000");
}

}  // namespace
}  // namespace host
