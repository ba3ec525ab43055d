#include "cutscene/dialogue/fetched_list_attribute.h"
#include "cutscene/timeline/dialogue_controller.h"
#include "host/audio/sound_emitter.h"
#include "host/base/type_registry.h"
#include "host/gui/image.h"
#include "presentation/sound/sound_manager.h"
#include "support/resource_test.h"

namespace Corvane::Timeline {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Texts = std::vector<std::string>;

/// The dialogue clips touch, and the second ends with the timeline.
constexpr const char* kTimeline = R"({"tracks": [
  {"type": "Corvane.Timeline.DialogueControlTrack", "name": "Talk", "clips": [
    {"start": 1, "duration": 1, "asset": {"type": "Corvane.Timeline.DialogueControlClip",
                                          "_template": {"_bubbles": [{"_speech": "one"}, {"_speech": "two"}]}}},
    {"start": 2, "duration": 4, "asset": {"type": "Corvane.Timeline.DialogueControlClip",
                                          "_template": {"_bubbles": [{"_speech": "three"}]}}}]},
  {"type": "FadeControlTrack", "name": "Fade", "clips": [
    {"start": 0, "duration": 1, "asset": {"type": "FadeControlAsset"}},
    {"start": 1.5, "duration": 1, "asset": {"type": "FadeControlAsset", "template": {"fadeIn": false}}},
    {"start": 3, "duration": 2, "asset": {"type": "FadeControlAsset", "template": {"color": "#FF0000", "timeBeforeFade": 2}}},
    {"start": 4, "duration": 2, "asset": {"type": "FadeControlAsset", "template": {"color": "#0000FF", "timeBeforeFade": 2}}}]}]})";

class TimelineTracksTest : public test::ResourceTest {
 protected:
  TimelineTracksTest() {
    Start({{"Timelines/Camp.timeline", kTimeline}, {"Scenes/Camp.prefab", R"({"name": "Camp", "components": [
              {"type": "TimelinePlayer", "timeline": "Timelines/Camp.timeline", "bindings": {"Talk": "#Camp", "Fade": "#Veil"}},
              {"type": "Corvane.Timeline.TimelineController"},
              {"type": "Corvane.Timeline.DialogueController", "_timeline": "#Camp", "_actors": [{"_id": "Ann", "_gender": "Female"}]}],
              "children": [{"name": "Veil", "rect": {}, "components": [{"type": "Image", "color": "#00FF00"}]}]})"}});
    EXPECT_TRUE(Pool({"Scenes/Camp.prefab"}));
    Lua(R"(
      function Begin()
        calls, root = {}, ZephonEngine.LoadManager.Instance:GetGameObject("Scenes/Camp.prefab")
        talk, timeline = root:GetComponent(Corvane.Timeline.DialogueController), root:GetComponent(Corvane.Timeline.TimelineController)
        talk.onShowBubble = function(bubble) table.insert(calls, bubble.Speech) if onShow then onShow() end end
        talk.onHideCurrentBubble = function() table.insert(calls, "hide") if onHide then onHide() end end
      end
      Begin())");
  }

  Texts Calls() { return Lua<Texts>("return calls"); }
  double Time() { return Lua<double>("return timeline.Time"); }
};

TEST_F(TimelineTracksTest, IdlesOnEachDialogueClipUntilItIsTappedThrough) {
  for (const char* shown : {"one", "two"}) {
    RunSeconds(3.5);
    EXPECT_EQ(Calls().back(), shown);
    EXPECT_TRUE(Time() >= 1 && Time() < 2) << Time();
    Lua("assert(not talk.Finished) talk:Continue()");
  }
  RunSeconds(10);
  EXPECT_GE(Time(), 2);
  Lua("talk:Continue() talk:Continue()");
  RunSeconds(5);
  EXPECT_THAT(Calls(), ElementsAre("one", "two", "hide", "three", "hide"));
  EXPECT_EQ(Time(), 0);
  EXPECT_TRUE(Lua<bool>("return talk.Finished"));
  EXPECT_THAT(Errors(), IsEmpty());
}

TEST_F(TimelineTracksTest, SkippingEndsItWithoutLoopingOrStartingALaterDialogue) {
  for (const char* hooks : {"", "onShow = function() talk:SkipAll() end onHide = onShow"}) {
    Lua(hooks);
    RunSeconds(1.5);
    Lua("if not onShow then talk:SkipAll() end");
    RunSeconds(1);
    EXPECT_EQ(Time(), 6);
    EXPECT_THAT(Calls(), ElementsAre("one", "hide"));
    Lua("assert(talk.Finished) root:Destroy() Begin()");
  }
  EXPECT_THAT(Errors(), IsEmpty());
}

TEST_F(TimelineTracksTest, AScriptMayDeactivateItFromABubble) {
  Lua("onShow = function() root:SetActive(false) end");
  RunSeconds(3);
  Lua("talk:Continue() talk:SkipAll() timeline:GoTo(1) talk:DisplayDialogue(nil)");
  EXPECT_THAT(Calls(), ElementsAre("one", "hide"));
  EXPECT_THAT(Errors(), IsEmpty());
}

TEST_F(TimelineTracksTest, FadeClipsMixAndTheImageGetsItsColourBack) {
  const host::Image& veil = *host::SceneObject::Find("Veil")->GetComponent<host::Image>();
  const auto channels = [&] {
    return host::Vector4(veil.GetColor().r, veil.GetColor().g, veil.GetColor().b, veil.GetColor().a);
  };
  const std::pair<double, host::Vector4> cases[] = {{0, {0, 0, 0, 1}},   {0.2, {0, 0, 0, 1}},    {0.6, {0, 0, 0, 0.6}},
                                                    {1.2, {0, 1, 0, 1}}, {1.5, {0, 0, 0, 0.2}},  {2.1, {0, 0, 0, 0.8}},
                                                    {2.4, {0, 0, 0, 1}}, {4.5, {0.5, 0, 0.5, 1}}};
  for (const auto& [time, color] : cases) {
    Lua(fmt::format("timeline:GoTo({}) timeline:Pause()", time));
    RunFrames();
    EXPECT_THAT(channels(), test::Near(color)) << time;
  }
  Lua("root:SetActive(false)");
  EXPECT_THAT(channels(), test::Near(host::Vector4(0, 1, 0, 1)));
}

TEST_F(TimelineTracksTest, ScriptsMakeBubblesAndReadTheCast) {
  Lua(R"(
    local BubbleData, Gender = Corvane.AnimatedDialogue.BubbleData, Corvane.Timeline.DialogueController.Actor.GenderType
    assert(talk:GetActorGender("Ann") == Gender.Female and talk:GetActorGender("Bob") == Gender.Male)
    local bubble = BubbleData.New("Ann", "hello", BubbleData.DialogueBubblePosition.Custom, {x = 1, y = 2, z = 0})
    bubble._listener = "Group"
    assert(bubble.Listener == "Group" and bubble.Position == 9 and bubble.CustomPosition.y == 2)
    onHide = function() assert(talk.IsWaitingPlayerInput) talk:Continue() end
    talk:DisplayDialogue({bubble})
    talk:Continue()
    assert(not talk.IsWaitingPlayerInput))");
  EXPECT_THAT(Calls(), ElementsAre("hello", "hide"));
  EXPECT_THAT(Errors(), IsEmpty());

  const host::TypeInfo& manager = host::TypeRegistry::Current().Get("Corvane.AnimatedDialogue.DialogueManager");
  EXPECT_THAT(Drawers::FetchedListAttribute(manager, "GetListeners").Values(), ElementsAre("Ann", "Group"));
  EXPECT_THAT(Drawers::FetchedListAttribute(manager, "Missing").Values(), IsEmpty());
}

TEST_F(TimelineTracksTest, WithoutATimelineBothControllersCountAsFinished) {
  SetGlobal("bare", Spawn(R"({"name": "Bare", "components": [{"type": "Corvane.Timeline.TimelineController"},
                                                             {"type": "Corvane.Timeline.DialogueController"}]})"));
  Lua(R"(
    local clock, talk = bare:GetComponent(Corvane.Timeline.TimelineController), bare:GetComponent(Corvane.Timeline.DialogueController)
    clock:Pause() clock:Resume() clock:GoTo(3) clock:SkipAll()
    assert(clock.Time == 0 and clock.Finished)
    talk.onHideCurrentBubble = function() hidden = true end
    talk:DisplayDialogue({Corvane.AnimatedDialogue.BubbleData.New("", "", 0, {x = 0, y = 0, z = 0})})
    assert(talk.IsWaitingPlayerInput and talk.Finished)
    talk:LoopTimelineAt(1) talk:SkipAll()
    assert(hidden and not talk.IsWaitingPlayerInput))");
  EXPECT_THAT(Errors(), IsEmpty());
}

TEST_F(TimelineTracksTest, MutesTheAmbientSoundsWhenClickSoundsAreOff) {
  Spawn(R"({"name": "Ears", "tag": "AudioListener", "components": [{"type": "SoundEngineStarter"}]})");
  host::SceneObject& brook = Spawn(R"({"name": "Brook", "components": [{"type": "AmbientSound"}]})");
  SoundManager::Instance().CloseTheClickSound(true);
  Lua("Begin()");
  EXPECT_EQ(brook.GetOrAddComponent<host::SoundEmitter>().volume, 0);
}

}  // namespace
}  // namespace Corvane::Timeline
