/*
 * Plays scenarios written as JSON and checks what happens in which frame. Load packs the steps and
 * config into assets, pools them and defines the Lua function Begin, which creates the root
 * object, attaches noting callbacks and starts the controller. Tests then advance frames, with or
 * without taps, and compare the noted calls, the log and the scene. Load must come before Begin,
 * and Begin before Root, Calls or Finished, which read the Lua globals it sets. The global `hook`
 * lets a test act from within a callback.
 */
#include <functional>
#include <tuple>

#include <fmt/format.h>

#include "cutscene/script/cutscene_controller.h"
#include "host/audio/sound_engine.h"
#include "host/base/game_time.h"
#include "host/base/type.h"
#include "host/graphics/skinned_mesh_renderer.h"
#include "host/motion/animator.h"
#include "host/motion/clip_player.h"
#include "presentation/sound/sound_manager.h"
#include "support/resource_test.h"
#include "support/ui_test.h"

namespace Corvane::Cutscence {
namespace {

using host::SceneObject;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Texts = std::vector<std::string>;

// A comma follows the type, so at least one field is needed to keep the JSON valid. Steps without
// fields are written out by hand in the tests.
std::string Step(std::string_view kind, std::string_view fields) {
  return fmt::format(R"({{"type": "Corvane.Cutscence.Steps.{}", {}}})", kind, fields);
}

// Has no trailing comma, so it goes last in a list of fields.
const std::string kRising = R"("_curve": {"keys": [[0, 0], [1, 1]], "linear": true})";
const std::string kShow = Step("SwitchCamera", R"("_cameraId": "Camera1")");
const std::string kTalk =
    Step("DisplayDialogue", R"("_bubbles": [{"_speaker": "Ann", "_speech": "one"}, {"_speech": "two"}])");

/// Frames are 1/60 s, so a delay of 0.04 takes three.
const Texts kEveryKind{
    kShow,
    Step("ChangeObjectVisibility", R"("_objectId": "Chest", "_visibility": true)"),
    Step(
        "ChangeActorAnimation",
        R"("_actorId": "Ann", "_animationId": "Hop", "_delayBefore": 0.04, "_delayAfter": 9, "_waitEndAnimation": true)"),
    kTalk,
    Step("AnimateCamera", R"("_cameraId": "Camera1", "_trigger": "A", "_waitEndAnimation": true)"),
    Step("WaitTime", R"("_delay": 0.04)"),
    Step("ChangeRotation", R"("_cutsceneObjectId": "Ann", "_rotation": [0, 30, 0])"),
    Step("Fade", R"("_cameraId": "Camera2", "_delay": 0.04, )" + kRising),
    Step("DisplayBackground", R"("_backgroundId": "Map")"),
    Step("DisplayBackground", R"("_hidden": true, "_fade": true, "_fadeOut": true, "_delay": 0.04, )" + kRising),
    Step("WaitTime", R"("_delay": 0.04)"),
    Step("SendSoundEvent", R"("_soundEvent": "bell")")};

// "Marker" is not part of the set: a test that wants the set moved there spawns it itself. The
// second weapon has no prefab, and a full run must still log no error. "wind" is sent at the
// start, "bell" waits for a step.
constexpr const char* kConfig = R"({"_sceneSet": "Sets/Set.prefab", "_spawningPoint": "Marker",
  "_actors": [{"_id": "Ann", "_gender": "Female", "_prefab": "Sets/Ann.prefab", "_spawningPointId": "Left",
               "updateWhenOffscreen": true, "_weapons": [{"_prefab": "Sets/Staff.prefab", "_joint": "Hand"}, {"_joint": "Hand"}]}],
  "_objects": [{"_id": "Chest", "_prefab": "Sets/Chest.prefab", "_spawningPointId": "Custom",
                "_customPosition": {"_position": [1, 2, 3]}}],
  "_animations": [{"_id": "Hop", "_animation": {"length": 0.04}}],
  "_backgrounds": [{"_id": "Map", "_sprite": {"name": "map"}}],
  "_sounds": [{"_eventName": "wind", "_sendAtStart": true}, {"_eventName": "bell"}]})";

class CutsceneTest : public test::ResourceTest {
 protected:
  /// Packs and pools a scenario, and gives the scripts `Begin`, which plays it and notes each call in `calls`.
  void Load(const Texts& steps, std::string_view config = kConfig, bool cover = false) {
    // Braces are doubled only in the texts that pass through fmt::format; the others are plain
    // JSON.
    Start({{"Stories/Tale.asset",
            fmt::format(R"({{"type": "Corvane.Cutscence.ScenarioScript", "_config": {}, "_steps": [{}]}})", config,
                        fmt::join(steps, ","))},
           {"Stories/Root.prefab", fmt::format(R"({{"name": "Root", "components": [
              {{"type": "Corvane.Cutscence.CutscenePlayer", "_fadeMaterial": {{}}}},
              {{"type": "Corvane.Cutscence.CutsceneController", "_cutscenePlayer": "#Root", "_needLoadingBarToCover": {}}}]}})",
                                               cover)},
           {"Sets/Ann.prefab", R"({"name": "Ann", "components": [{"type": "SkinnedMeshRenderer"}],
                                   "children": [{"name": "Arm", "children": [{"name": "Hand"}]}]})"},
           {"Sets/Chest.prefab", R"({"name": "Chest", "transform": {"position": [0, 0, 7]}})"},
           {"Stories/Pause.asset", R"({"type": "Corvane.Cutscence.Steps.WaitTime", "_delay": 0.09})"},
           {"Sets/Staff.prefab", R"({"name": "Staff"})"},
           {"Sets/Set.prefab", R"({"name": "Set", "components": [{"type": "Corvane.Cutscence.SceneSet"}], "children": [
              {"name": "Left", "transform": {"position": [-2, 0, 0]}, "components": [{"type": "Corvane.Cutscence.SpawningPoint"}]},
              {"name": "Camera2", "components": [{"type": "Camera"}]},
              {"name": "Camera1", "components": [{"type": "Camera"}, {"type": "Animator", "controller": {
                "parameters": [{"name": "A", "kind": "Trigger"}, {"name": "B", "kind": "Trigger"}, {"name": "C", "kind": "Trigger"}],
                "states": [{"name": "Still"}, {"name": "Pan", "clip": {"length": 0.04}}],
                "transitions": [{"from": "Still", "to": "Pan", "conditions": [{"parameter": "A"}], "duration": 0}]}}]}]})"}});
    ASSERT_TRUE(Pool({"Stories/Tale.asset", "Stories/Root.prefab"}));
    // Comes before Begin, since starting a cutscene loads a sound bank.
    host::SoundEngine::Current().Initialize();
    // Each note reads "frame name details", with frames counted from Begin. The note is written
    // before the hook runs, so a hook that throws or destroys the cutscene does not lose it.
    Lua(R"(
      local loader = ZephonEngine.LoadManager.Instance
      function Begin()
        local start = Host.Time.FrameCount
        calls, root = {}, loader:GetGameObject("Stories/Root.prefab")
        cutscene = root:GetComponent(Corvane.Cutscence.CutsceneController)
        local function Noting(name, describe)
          cutscene[name] = function(...)
            table.insert(calls, (Host.Time.FrameCount - start) .. " " .. name .. (describe and " " .. describe(...) or ""))
            if hook then hook(name) end
          end
        end
        Noting("onShowBubble", function(bubble) return bubble.Speech end)
        Noting("onHideCurrentBubble")
        Noting("onSetSprite", function(sprite, fade) return sprite.Name .. " " .. tostring(fade) end)
        Noting("onClearSprite")
        Noting("onFadeBg", function(_, curve, fadeOut) return #curve.keys .. " " .. tostring(fadeOut) end)
        Noting("onCutsceneReady")
        cutscene:SetScenarioScript(loader:GetScenarioScript("Stories/Tale.asset"))
        cutscene:Init()
      end
      function Tap() if Host.IsAlive(cutscene) then cutscene:Continue() end end)");
  }

  // Valid from Begin until the root is destroyed; a later Begin makes it refer to the new root.
  SceneObject& Root() { return *Lua<SceneObject*>("return root"); }
  Texts Calls() { return Lua<Texts>("return calls"); }
  bool Finished() { return Lua<bool>("return cutscene.Finished"); }
  template <class T>
  static T& On(std::string_view name) {
    // Neither the object nor the component is checked for null, so both must exist by then.
    return *SceneObject::Find(name)->GetComponent<T>();
  }
  // Starts with a depth-only clear, so that a test can see a skip change the mode and the end of
  // the cutscene restore it.
  static host::Camera& AddUiCamera() {
    return *Spawn(R"({"name": "UICamera", "components": [{"type": "Camera", "clear": "DepthOnly"}]})")
                .GetComponent<host::Camera>();
  }
  // Each scene object has one transform, and inactive ones count too, so a hidden leftover is
  // noticed.
  static std::size_t ObjectCount() {
    return SceneObject::FindComponents<host::Transform>(host::Inactive::Include).size();
  }

  // The tap comes after the frame and shares its number. In the full run bubble "one" appears in
  // frame 12, the tap after it brings "two" still in frame 12, and the tap after frame 13 hides
  // it.
  void TapThrough(int frames) {
    for (int i = 0; i < frames; ++i) {
      RunFrames();
      Lua("Tap()");
    }
  }
};

TEST_F(CutsceneTest, LivesFrameByFrame) {
  Load(kEveryKind);
  host::Transform& marker = Spawn(R"({"name": "Marker", "transform": {"position": [10, 0, 0]},
                                      "components": [{"type": "Corvane.Cutscence.CutsceneSpawningPoint"}]})")
                                .GetTransform();
  // No frame passes between this and Begin, so these numbers agree with those in the noted calls.
  const int start = host::Time::FrameCount();
  // Gets one start frame per step of kEveryKind. The actor's animation, for example, runs from
  // frame 6 to 12: its delay before and its clip take three frames each, and the delay of 9
  // seconds after it does not count when the end of the clip is awaited.
  std::vector<int> stepFrames;
  Lua("Begin()");
  CutscenePlayer& player = *Root().GetComponent<CutscenePlayer>();
  // Attached after Begin, yet in time for the first step, which does not start before frame 6.
  player.OnStepChanged.Add([&](auto) { stepFrames.push_back(host::Time::FrameCount() - start); });
  // The bank counts as soon as the cutscene starts, though it is loaded a frame later.
  EXPECT_EQ(host::SoundEngine::Current().BankCount(), 1);

  // Loading is spread over frames, one stage at a time: the bank by frame 1, the set with its
  // cameras off by frame 2, the actor by frame 3 and the prop by frame 6.
  TapThrough(1);
  EXPECT_TRUE(host::SoundEngine::Current().IsBankLoaded("Tale"));
  EXPECT_FALSE(SceneObject::Find("Set"));
  TapThrough(1);
  EXPECT_FALSE(On<host::Camera>("Camera1").Enabled());
  EXPECT_FALSE(SceneObject::Find("Ann"));
  TapThrough(1);
  // The marker at x = 10 moves the set, and the point "Left" lies at -2 within it, which gives 8.
  EXPECT_THAT(On<host::Transform>("Ann").Position(), test::Near(8, 0, 0));
  EXPECT_TRUE(On<host::Transform>("Ann").Find("Arm/Hand/Staff"));
  EXPECT_TRUE(On<host::SkinnedMeshRenderer>("Ann").update_when_offscreen);
  TapThrough(2);
  EXPECT_FALSE(SceneObject::Find("Chest"));
  EXPECT_EQ(CountLogged("[C] ________ready"), 0);
  TapThrough(1);
  // A custom position is taken as it stands; the marker's 10 is not added to it.
  EXPECT_THAT(On<host::Transform>("Chest").Position(), test::Near(1, 2, 3));
  EXPECT_THAT(player.SoundIds(), IsEmpty());
  // Moving the marker after the actor has spawned shows that the set still follows it: 20 - 2 = 18
  // one frame later.
  marker.SetPosition({20, 0, 0});
  TapThrough(1);
  EXPECT_EQ(player.SoundIds().size(), 1);
  EXPECT_THAT(On<host::Transform>("Ann").Position(), test::Near(18, 0, 0));

  // Seven frames have passed, so this stops at frame 26, one short of the last step.
  TapThrough(19);
  EXPECT_FALSE(Finished());
  TapThrough(1);
  EXPECT_TRUE(Finished());
  // A countdown that is handed to a later controller counts the frame of its start; one to an earlier does not.
  EXPECT_THAT(stepFrames, ElementsAre(6, 6, 6, 12, 13, 18, 20, 20, 22, 22, 24, 27));
  EXPECT_THAT(Calls(),
              ElementsAre("7 onCutsceneReady", "12 onShowBubble one", "12 onShowBubble two", "13 onHideCurrentBubble",
                          "22 onSetSprite map false", "22 onFadeBg 2 true", "24 onClearSprite"));
  EXPECT_EQ(CountLogged("[C] Play Current Step: 4 - AnimateCamera"), 1);
  EXPECT_EQ(On<host::ClipPlayer>("Ann").CurrentState(), "clip0");
  EXPECT_THAT(On<host::Transform>("Ann").LocalEulerAngles(), test::Near(0, 30, 0));
  EXPECT_TRUE(On<host::Camera>("Camera2").Enabled() && !On<host::Camera>("Camera1").Enabled());
  EXPECT_EQ(player.FadeMaterial()->GetFloat("_Force"), 1);
  // These are "wind" from the start and "bell" from the last step.
  EXPECT_EQ(host::SoundEngine::Current().Playing().size(), 2);
  EXPECT_THAT(Lua<Texts>("return Corvane.AnimatedDialogue.DialogueManager.GetListeners()"),
              ElementsAre("Ann", "Group"));
  EXPECT_THAT(Errors(), IsEmpty());
}

TEST_F(CutsceneTest, SkipOrDestructionAtAnyFrameLeavesNothingBehind) {
  Load(kEveryKind);
  host::Camera& ui = AddUiCamera();
  const std::size_t objects = ObjectCount();
  // Taken before the first Begin, as are the objects, so whatever a run fails to release shows as
  // a difference.
  const int handles = Scripts().HeldReferences();
  // Covers frames 0 to 26, which are all those before the full run finishes. Each is tried twice,
  // with a skip in even runs and a destruction in odd ones.
  for (int run = 0; run < 2 * 27; ++run) {
    SCOPED_TRACE(run);
    Lua("Begin()");
    TapThrough(run / 2);
    // Fetched now because the player will be gone when the value is checked.
    const auto material = Root().GetComponent<CutscenePlayer>()->FadeMaterial();
    const bool skips = run % 2 == 0;
    // A skip adds exactly one call, even when asked for twice; a destruction adds none.
    const std::size_t calls = Calls().size() + skips;
    if (skips) {
      Lua("cutscene:SkipAll() cutscene:SkipAll()");
      EXPECT_TRUE(Finished());
      EXPECT_EQ(ui.GetClearMode(), host::ClearMode::SolidColor);
      // Gives deferred destruction time to finish. After a skip just the root may be left, hence
      // one object more than before.
      TapThrough(8);
      EXPECT_EQ(ObjectCount(), objects + 1);
    }
    Root().DestroyNow();
    TapThrough(2);
    EXPECT_EQ(Calls().size(), calls);
    EXPECT_EQ(ObjectCount(), objects);
    EXPECT_EQ(Scripts().HeldReferences(), handles);
    EXPECT_EQ(host::SoundEngine::Current().BankCount(), 0);
    // The camera gets its own clear mode back when the root goes, not already at the skip.
    EXPECT_EQ(ui.GetClearMode(), host::ClearMode::DepthOnly);
    EXPECT_EQ(material->GetFloat("_Force"), 0);
  }
  EXPECT_THAT(Errors(), IsEmpty());
}

TEST_F(CutsceneTest, EachScriptFunctionMaySkipOrDestroy) {
  // Scripts normally have the deferred Destroy. This adds the immediate one, so that the cutscene
  // can vanish in the middle of its own callback.
  host::TypeRegistry::Current().Extend<SceneObject>().Method("DestroyNow", &SceneObject::DestroyNow);
  Load(kEveryKind);
  for (const char* function :
       {"onShowBubble", "onHideCurrentBubble", "onSetSprite", "onClearSprite", "onFadeBg", "onCutsceneReady"}) {
    // Skipping from onHideCurrentBubble is the delicate case: a skip makes that same call, so it
    // must not start itself over and over.
    for (const char* deed : {"cutscene:SkipAll()", "root:Destroy()", "root:DestroyNow()"}) {
      SCOPED_TRACE(fmt::format("{} in {}", deed, function));
      Lua(fmt::format("function hook(name) if name == '{}' then {} end end Begin()", function, deed));
      // Three frames more than an undisturbed run takes, so a cutscene that carried on regardless
      // would have reached its end.
      TapThrough(30);
      EXPECT_FALSE(SceneObject::Find("Set"));
      // After a skip the root is still alive and must count as finished; after either kind of
      // destruction there is nothing left to clean up.
      Lua("if Host.IsAlive(root) then assert(cutscene.Finished) root:Destroy() end");
      RunFrames();
      EXPECT_EQ(host::SoundEngine::Current().BankCount(), 0);
    }
  }
  EXPECT_EQ(CountLogged("[C]________finished"), 0);
  EXPECT_THAT(Errors(), IsEmpty());
}

TEST_F(CutsceneTest, ScriptFunctionsThatFailDoNotHoldItUp) {
  Load(kEveryKind);
  Lua("function hook() error('oops') end Begin()");
  TapThrough(27);
  EXPECT_TRUE(Finished());
  // Seven is the number of callbacks in a full run. Each fails and is reported once, and the run
  // still ends in frame 27.
  EXPECT_THAT(Errors(), testing::AllOf(testing::SizeIs(7), testing::Each(HasSubstr("oops"))));
}

TEST_F(CutsceneTest, InitOnAnInactiveObjectIsRefusedAndLoadsNoBank) {
  Load({kShow});
  SceneObject& root = *Loader().GetGameObject("Stories/Root.prefab");
  root.SetActive(false);
  auto& controller = *root.GetComponent<CutsceneController>();
  controller.SetScenarioScript(std::make_shared<ScenarioScript>());
  controller.Init();
  EXPECT_THAT(Errors(), ElementsAre(HasSubstr("active object")));
  EXPECT_EQ(host::SoundEngine::Current().BankCount(), 0);
}

TEST_F(CutsceneTest, TheCoverHoldsTheFirstStepForFourSecondsUnlessSkipped) {
  Load({kShow}, kConfig, true);
  Lua("Begin()");
  // Without a cover the first step starts in frame 6. Four seconds are 240 frames, so it is due
  // around frame 246: not yet at 244, but done by 248.
  RunFrames(6 + 238);
  EXPECT_FALSE(Finished());
  RunFrames(4);
  EXPECT_TRUE(Finished());

  Lua("Begin()");
  RunFrames(100);
  ClearLog();
  Lua("cutscene:SkipAll()");
  // Runs well past the end of the hold. A countdown that outlived the skip would start the step
  // then, and show up in the calls or the log.
  RunSeconds(5);
  EXPECT_THAT(Calls(), ElementsAre("100 onHideCurrentBubble"));
  EXPECT_THAT(Logged(), IsEmpty());
}

TEST_F(CutsceneTest, TheCoverStaysUntilACameraRendersAndMutingSparesTheSoundStep) {
  // The wait comes before the camera is switched on, so for some frames there is nothing to
  // render.
  Load({Step("WaitTime", R"("_delay": 0.04)"), kShow, kEveryKind.back()});
  SoundManager::Instance().CloseTheClickSound(true);
  Lua("Begin()");
  RunFrames(12);
  EXPECT_EQ(CountLogged("[C1] No Current Camera!!!!!!!!!!!! 0"), 3);
  // With a camera from the first step this call comes in frame 7. Here it comes three frames
  // later, which matches the three messages about the missing camera.
  EXPECT_THAT(Calls(), ElementsAre("10 onCutsceneReady"));
  EXPECT_EQ(CountLogged("not initialised"), 1);
  EXPECT_EQ(host::SoundEngine::Current().Playing().size(), 1);
}

TEST_F(CutsceneTest, StepsThatFailOrTakeNoTimeRunInOneFrame) {
  // Mixes an empty entry, a step of the base type, unknown ids, missing fields and negative
  // delays. None may hold up the steps after it, so the whole list must run in frame 6.
  Load({"null", R"({"type": "Corvane.Cutscence.Steps.Step"})", Step("SwitchCamera", R"("_cameraId": "x")"),
        Step("ChangeActorAnimation", R"("_actorId": "x", "_delayBefore": -1)"),
        Step("ChangeActorAnimation", R"("_actorId": "Ann")"), Step("AnimateCamera", R"("_cameraId": "Camera2")"),
        Step("ChangeRotation", R"("_cutsceneObjectId": "x")"), Step("ChangeObjectVisibility", R"("_objectId": "x")"),
        Step("DisplayBackground", R"("_backgroundId": "x")"),
        Step("DisplayBackground", R"("_hidden": true, "_fade": true, "_delay": -1)"),
        Step("DisplayDialogue", R"("_bubbles": [])"), Step("WaitTime", R"("_delay": -3)"),
        Step("AnimateCamera", R"("_cameraId": "Camera1", "_trigger": "A")"),
        Step("AnimateCamera", R"("_cameraId": "Camera1", "_trigger": "B")"),
        Step("AnimateCamera", R"("_cameraId": "Camera1", "_trigger": "C")"),
        Step("Fade", R"("_cameraId": "Camera1", "_color": "#FF0000", )" + kRising)});
  Lua("Begin()");
  // Drops what Begin itself logged, so that the warnings below come from loading and the steps.
  ClearLog();
  RunFrames(6);
  EXPECT_TRUE(Finished());
  // A background fade without a curve is still announced, with no keys; a dialogue without bubbles
  // goes straight to hiding.
  EXPECT_THAT(Calls(), ElementsAre("6 onFadeBg 0 false", "6 onHideCurrentBubble"));
  // Most warnings wait for the steps after them, and so come out in reverse.
  EXPECT_THAT(Logged(host::LogType::Warning),
              ElementsAre("Camera not found", "Actor or Object not found", "Camera has no animator component",
                          "Animation not found", "Actor not found"));
  host::Animator& animator = On<host::Animator>("Camera1");
  // The animator has not run yet in this frame, so "A" has not moved it. No transition uses "B" or
  // "C", so both stay set.
  EXPECT_TRUE(animator.CurrentState() == "Still" && animator.GetBool("B") && animator.GetBool("C"));
  // A fade reaches the material one frame after it starts.
  RunFrames();
  EXPECT_EQ(Root().GetComponent<CutscenePlayer>()->FadeMaterial()->GetFloat("_Force"), 1);
  EXPECT_EQ(test::UiScreen::ColorAt(10, 10), "#FF0000");
}

TEST_F(CutsceneTest, CameraFadesWriteFromTheNextFrameAndStopJustPastTheirDelay) {
  // One pause, listed twice, parts three fades: in, out, and one that takes no time.
  const std::string pause = R"("Stories/Pause.asset")";
  // A knee, so that running the curve backwards differs from taking its value from 1.
  const auto fade = [](std::string_view fields) {
    // One frame is 1/60 / 0.04 = 0.417 of the fade, where the curve gives 0.75; two frames are
    // 0.833, giving 0.967. Run backwards it is read at 0.583 and 0.167, giving 0.917 and 0.3. One
    // minus the curve would give 0.25 and 0.033 instead.
    return Step(
        "Fade",
        fmt::format(R"("_cameraId": "Camera1", {}, "_curve": {{"keys": [[0, 0], [0.5, 0.9], [1, 1]], "linear": true}})",
                    fields));
  };
  // The long wait at the end keeps the scenario running while the last fade is checked.
  Load({fade(R"("_delay": 0.04)"), pause, fade(R"("_delay": 0.04, "_fadeOut": true)"), pause, fade(R"("_delay": 0)"),
        Step("WaitTime", R"("_delay": 9)")});
  Lua("Begin()");
  RunFrames(6);
  const auto material = Root().GetComponent<CutscenePlayer>()->FadeMaterial();
  // The first value is that of frame 6, in which the first fade starts but has not written yet.
  // The loop adds 19 more.
  std::vector<float> forces{material->GetFloat("_Force")};
  for (int frame = 7; frame <= 25; ++frame) {
    RunFrames();
    forces.push_back(material->GetFloat("_Force"));
  }
  // Frames 6 to 25. The fades begin in frames 6, 15 and 23, each shown one frame later; the last value of each stays.
  const std::vector<float> expected{0, 0.75f, 0.967f, 1, 1, 1, 1, 1, 1, 1, 0.917f, 0.3f, 0, 0, 0, 0, 0, 0, 1, 1};
  EXPECT_THAT(forces, testing::Pointwise(testing::FloatNear(1e-3f), expected));
  // A fade that still wrote to the material would overwrite this value within the two frames.
  material->SetFloat("_Force", 0.5f);
  RunFrames(2);
  EXPECT_EQ(material->GetFloat("_Force"), 0.5f);
  // Step 3 is the second use of the shared pause, so one asset can serve as several steps.
  EXPECT_EQ(CountLogged("[C] Play Current Step: 3 - WaitTime"), 1);
}

TEST_F(CutsceneTest, ALongRunOfStepsThatTakeNoTimeEndsInOneFrame) {
  // Enough to exhaust the stack if each started inside the one before.
  constexpr int kSteps = 60'000;
  Load(Texts(kSteps, Step("WaitTime", R"("_delay": 0)")));
  Lua("Begin()");
  int changes = 0;
  // Stops one frame short of the first step, so that the observer below sees all of them.
  RunFrames(5);
  Root().GetComponent<CutscenePlayer>()->OnStepChanged.Add([&](auto) { ++changes; });
  RunFrames();
  EXPECT_TRUE(Finished());
  EXPECT_EQ(changes, kSteps);
  // Steps are numbered from 0, so the last one is 59,999.
  EXPECT_EQ(CountLogged(fmt::format("[C] Play Current Step: {} - WaitTime", kSteps - 1)), 1);
}

TEST_F(CutsceneTest, ATriggerThatChangesNothingDoesNotStallForGood) {
  // The animator knows the trigger "B" but has no transition for it, so the awaited animation
  // never starts.
  Load({Step("AnimateCamera", R"("_cameraId": "Camera1", "_trigger": "B", "_waitEndAnimation": true)")});
  AddUiCamera();
  Lua("Begin()");
  // The wait is given up somewhere between 29 and 31 seconds, so the two checks bracket the limit.
  RunSeconds(29);
  EXPECT_FALSE(Finished());
  RunSeconds(2);
  EXPECT_TRUE(Finished());
}

TEST_F(CutsceneTest, WithoutAUsablePlaceASpawnKeepsItsTemplatesPosition) {
  // A named spawning point that the set lacks overrules the custom position too.
  Load({kShow}, R"({"_sceneSet": "Sets/Set.prefab", "_actors": [
      {"_id": "Ann", "_prefab": "Sets/Chest.prefab", "_spawningPointId": "Nowhere", "_customPosition": {"_position": [1, 2, 3]}},
      {"_id": "Bob", "_prefab": "Sets/Chest.prefab", "_spawningPointId": "Custom"}]})");
  Lua("Begin()");
  RunFrames(6);
  const Cutscence::Scenario& scenario = *Root().GetComponent<CutscenePlayer>()->Scenario();
  for (const char* id : {"Ann", "Bob"}) {
    // The template is the chest, which lies at z = 7. Ann names a point the set lacks, and Bob
    // asks for a custom position without giving one.
    EXPECT_THAT(scenario.TryGetActor(id)->GetTransform().LocalPosition(), test::Near(0, 0, 7)) << id;
  }
}

TEST_F(CutsceneTest, AnIdOfBothAnActorAndAPropTurnsTheActor) {
  Load({Step("ChangeRotation", R"("_cutsceneObjectId": "Ann", "_rotation": [0, 30, 0])")},
       R"({"_sceneSet": "Sets/Set.prefab", "_actors": [{"_id": "Ann", "_prefab": "Sets/Chest.prefab"}],
           "_objects": [{"_id": "Ann", "_prefab": "Sets/Chest.prefab"}]})");
  Lua("Begin()");
  RunFrames(6);
  EXPECT_TRUE(Finished());
  const Cutscence::Scenario& scenario = *Root().GetComponent<CutscenePlayer>()->Scenario();
  EXPECT_THAT(scenario.TryGetActor("Ann")->GetTransform().LocalEulerAngles(), test::Near(0, 30, 0));
  // The prop with the same id exists and keeps its rotation, so the lookup stops at the actor.
  EXPECT_THAT(scenario.TryGetObject("Ann")->GetTransform().LocalEulerAngles(), test::Near(0, 0, 0));
}

TEST_F(CutsceneTest, DamagedConfigurationIsReportedAndStillPlays) {
  Load(
      {},
      R"({"_actors": [{"_id": "Ann", "_prefab": "Sets/Ann.prefab"}, {"_id": "Ann", "_prefab": "Sets/Chest.prefab"}, {"_id": "Bob"}],
               "_animations": [{"_id": "Hop", "_animation": {"length": 2}}, {"_id": "Hop"}]})");
  Lua("Begin()");
  Texts reported;
  CutscenePlayer& player = *Root().GetComponent<CutscenePlayer>();
  player.OnScenarioError.Add([&](const std::string& message) { reported.push_back(message); });
  // Called before anything has loaded, which gives the first of the reports below. The missing set
  // and Bob's missing prefab follow during loading.
  player.PlayCurrentScenario();
  RunFrames(6);
  EXPECT_TRUE(Finished());
  EXPECT_THAT(reported, ElementsAre("Scenario scripting error", HasSubstr("no scene set"), HasSubstr("\"Bob\"")));
  EXPECT_EQ(CountLogged("Duplicate actor \"Ann\"") + CountLogged("Duplicate animation \"Hop\""), 2);
  // Of two actors with one id the first is kept, so the chest of the second is never spawned. The
  // same goes for the animation below, whose length stays 2.
  EXPECT_TRUE(SceneObject::Find("Ann") && !SceneObject::Find("Chest"));
  EXPECT_EQ(player.Scenario()->TryGetAnimation("Hop")->Length(), 2);
}

TEST_F(CutsceneTest, ASecondInitStartsAfreshWithOneBank) {
  Load({kShow, kTalk});
  Lua("Begin()");
  RunFrames(7);
  // The tap right after Init must not advance the dialogue of the first run, so no bubble "two" is
  // noted.
  Lua("calls = {} cutscene:Init() Tap()");
  RunFrames(7);
  // Frames still count from the first Begin. The second Init came after frame 7, so its first step
  // is in frame 7 + 6 = 13 and the ready call in frame 14.
  EXPECT_THAT(Calls(), ElementsAre("13 onShowBubble one", "14 onCutsceneReady"));
  EXPECT_THAT(Errors(), ElementsAre(HasSubstr("A scenario is already loaded")));
  Root().DestroyNow();
  // A bank taken twice and released once would leave a count of 1 here.
  EXPECT_EQ(host::SoundEngine::Current().BankCount(), 0);
}

TEST_F(CutsceneTest, TheModelAnswersByIndexAndByTheFirstId) {
  // Neither step has any fields, so the checks below see the defaults for the camera and the
  // cross-fade.
  Load({R"({"type": "Corvane.Cutscence.Steps.SwitchCamera"})",
        R"({"type": "Corvane.Cutscence.Steps.ChangeActorAnimation"})"},
       R"({"_spawningPoint": "Marker",
           "_actors": [{"_id": "", "_gender": "Female"}, {"_id": "Ann", "_gender": "Female", "_weapons": [{"_joint": "Hand"}]}],
           "_objects": [{"_id": "Chest"}],
           "_animations": [{"_id": "Hop", "_animation": {"length": 2}}, {"_id": "Hop", "_animation": {"length": 3}}],
           "_backgrounds": [{"_id": "Map"}], "_sounds": [{"_eventName": "wind"}]})");
  const auto script = Loader().GetScenarioScript("Stories/Tale.asset");
  const CutsceneConfig& config = script->Config();
  // Each list is described by its length and a test for one index, so one loop can check the
  // bounds of them all.
  const std::tuple<const char*, int, std::function<bool(int)>> lists[] = {
      {"actors", config.ActorsCount(), [&](int i) { return config.GetActor(i) != nullptr; }},
      {"objects", config.ObjectsCount(), [&](int i) { return config.GetObject(i) != nullptr; }},
      {"animations", config.AnimationsCount(), [&](int i) { return config.GetAnimation(i) != nullptr; }},
      {"backgrounds", config.BackgroundsCount(), [&](int i) { return config.GetBackground(i) != nullptr; }},
      {"sounds", config.SoundsCount(), [&](int i) { return config.GetSound(i) != nullptr; }},
      {"weapons", config.GetActor(1)->WeaponCount(),
       [&](int i) { return config.GetActor(1)->GetWeapon(i) != nullptr; }},
  };
  for (const auto& [name, count, has] : lists) {
    // Both ends of the range must give an entry; one past the end and -1 must give null.
    EXPECT_TRUE(count > 0 && has(0) && has(count - 1) && !has(count) && !has(-1)) << name;
  }
  EXPECT_EQ(config.GetActor(0)->WeaponCount(), 0);

  using enum Actor::GenderType;
  // An actor with an empty id exists and is Female, yet an empty id finds nobody, and the answer
  // for an unknown actor is Male.
  EXPECT_EQ(config.GetActorGender(""), Male);
  EXPECT_EQ(config.GetActorGender("Ann"), Female);
  EXPECT_EQ(config.GetActorGender("Bob"), Male);
  EXPECT_EQ(config.GetAnimationTime("Hop"), 2);
  EXPECT_EQ(config.GetAnimationTime("Skip"), 0);
  // Actors come before props, and the empty id is listed although it cannot be looked up.
  EXPECT_THAT(config.GetCutsceneObjectNames(), ElementsAre("", "Ann", "Chest"));
  EXPECT_EQ(dynamic_cast<const Steps::SwitchCamera&>(*script->Steps()[0]).CameraId(), "Camera1");
  EXPECT_EQ(dynamic_cast<const Steps::ChangeActorAnimation&>(*script->Steps()[1]).CrossFade(), 0.1f);
  // Asks the same model through the script bindings, where lists arrive as tables and the
  // enumeration by its nested name.
  Lua(R"(
    local script = ZephonEngine.LoadManager.Instance:GetScenarioScript("Stories/Tale.asset")
    assert(#script.Steps == 2 and script.Config.SpawningPoint == "Marker")
    assert(script.Config:GetActorGender("Ann") == Corvane.Cutscence.Actor.GenderType.Female)
    assert(script.Config:GetAnimationTime("Hop") == 2 and #script.Config:GetActorNames() == 2))");

  SceneSet& set = *Spawn(R"({"name": "Set", "components": [{"type": "Corvane.Cutscence.SceneSet"}], "children": [
      {"name": "Left", "components": [{"type": "Corvane.Cutscence.SpawningPoint"}]},
      {"name": "Camera1", "active": false, "components": [{"type": "Camera"}]}]})")
                       .GetComponent<SceneSet>();
  // An inactive camera is found as well, and a spawning point is not taken for a camera.
  EXPECT_TRUE(set.TryGetCamera("Camera1") && set.TryGetSpawningPoint("Left") && !set.TryGetCamera("Left"));
  Spawn(R"({"name": "Camera2", "components": [{"type": "Camera"}]})", &set.GetTransform());
  // Switching the set off and on makes it gather its cameras again. The new one then counts by
  // index, while the lookup by name still knows only "Camera1".
  set.SetEnabled(false);
  set.SetEnabled(true);
  EXPECT_EQ(set.CamerasCount(), 2);
  EXPECT_EQ(set.GetCamera(1)->Name(), "Camera2");
  EXPECT_FALSE(set.TryGetCamera("Camera2"));
  EXPECT_THAT(set.GetCameraNames(), ElementsAre("Camera1"));
  EXPECT_THAT(set.GetSpawningPointNames(), ElementsAre("Left"));
  set.DisableCameras();
  EXPECT_FALSE(set.GetCamera(0)->Enabled() || set.GetCamera(1)->Enabled());
  EXPECT_THAT(Errors(), IsEmpty());
}

TEST_F(CutsceneTest, AStoppedPlayerPlaysNothingAndClipsMakeNewStates) {
  Load({kShow});
  SceneObject& root = *Loader().GetGameObject("Stories/Root.prefab");
  CutscenePlayer& player = *root.GetComponent<CutscenePlayer>();
  Texts reported;
  player.OnScenarioError.Add([&](const std::string& message) { reported.push_back(message); });
  // Stopping comes first, so the Init after it must be refused with a report and load nothing.
  player.Stop();
  player.Init(Loader().GetScenarioScript("Stories/Tale.asset"));
  RunFrames(7);
  EXPECT_FALSE(player.Scenario() || SceneObject::Find("Set"));
  EXPECT_THAT(reported, ElementsAre(HasSubstr("stopped")));

  // Before its first frame, and again after it.
  SceneObject& actor = SceneObject::Create("Actor");
  // An actor may be hidden when its animation is asked for; playing it must also show it.
  actor.SetActive(false);
  auto& handle = actor.AddComponent<CutsceneGameObject>();
  const auto clip = std::make_shared<host::AnimationClip>();
  handle.PlayAnimation(clip, 0);
  EXPECT_TRUE(actor.ActiveSelf());
  EXPECT_EQ(actor.GetComponent<host::ClipPlayer>()->CurrentState(), "clip0");
  RunFrames();
  // Playing the same clip again adds a second state instead of restarting the first, on the one
  // player the object already has.
  handle.PlayAnimation(clip, 0);
  RunFrames();
  const host::ClipPlayer& clips = *actor.GetComponent<host::ClipPlayer>();
  EXPECT_TRUE(clips.CurrentState() == "clip1" && clips.StateCount() == 2);
  EXPECT_EQ(actor.GetComponents<host::ClipPlayer>().size(), 1);
}

TEST_F(CutsceneTest, BackgroundFadeFollowsItsCurveAndSurvivesNoDelay) {
  SetGlobal(
      "picture",
      Spawn(
          R"({"name": "P", "rect": {}, "components": [{"type": "Image"}, {"type": "Corvane.Cutscence.BackgroundFade"}]})"));
  // After 15 frames a quarter of the one second has passed, so fading out leaves 0.75 and fading
  // in has reached 0.25. With no delay or a negative one the end value is set at once: 0 for out,
  // 1 for in.
  for (const auto& [arguments, alpha] : {std::pair{"1, curve, true", 0.75f},
                                         {"1, curve, false", 0.25f},
                                         {"0, curve, true", 0},
                                         {"-1, curve, false", 1}}) {
    Lua("curve = {keys = {{0, 0}, {1, 1}}, linear = true}");
    // The same picture serves each row, so a fade must set its own start and not build on the
    // alpha left by the row before.
    Lua(fmt::format("picture:GetComponent(Corvane.Cutscence.BackgroundFade):Play({})", arguments));
    RunFrames(15);
    EXPECT_NEAR(Lua<float>("return picture:GetComponent(Host.Image).Color.a"), alpha, 1e-3) << arguments;
  }
}

}  // namespace
}  // namespace Corvane::Cutscence
