/*
 * Follows sounds from SoundManager and the scene's sound components to the engine, and checks
 * which object they play on. Sounds posted on the manager without an object go to the current
 * listener, whose SoundEngineStarter is also what brings the engine up. Switches belong to an
 * emitter, while a state belongs to the engine as a whole. Scripts reach the same manager through
 * Lua.
 */
#include "host/audio/sound_emitter.h"
#include "host/base/environment.h"
#include "presentation/sound/sound_ids.h"
#include "presentation/sound/sound_manager.h"
#include "support/resource_test.h"

namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;
using testing::Pair;

static_assert(SoundIds::STATES::COMBAT::GROUP == 0xa4c2f6bd);
static_assert(SoundIds::BUSSES::MASTER_AUDIO_BUS == 0xe2b7bc37);
static_assert(SoundIds::BANKS::INIT == 0x50c63a23);
// Ties a constant to SoundIdOf at compile time, since the tests below post sounds by name and
// compare them with constants.
static_assert(SoundIds::EVENTS::CLICK == 0x5e71ab9b && host::SoundIdOf("Click") == 0x5e71ab9b);

class SoundTest : public test::ResourceTest {
 protected:
  static host::SceneObject& SpawnListener() {
    return Spawn(R"({"name": "Ears", "tag": "AudioListener", "components": [{"type": "SoundEngineStarter"}]})");
  }

  static std::vector<host::SoundId> PlayingOn(const host::SceneObject& emitter) {
    std::vector<host::SoundId> events;
    for (const auto& sound : host::SoundEngine::Current().Playing()) {
      if (sound.emitter == &emitter) events.push_back(sound.event);
    }
    return events;
  }
};

TEST_F(SoundTest, MusicIsTheListenersOwnOutputAndFollowsANewListener) {
  host::SceneObject& first = SpawnListener();
  Lua("sounds = SoundManager.Instance; sounds:PostEvent('Play_MUS_Castle'); sounds:CloseTheMusic(true)");
  EXPECT_THAT(PlayingOn(first), ElementsAre(SoundIds::EVENTS::PLAY_MUS_CASTLE));
  // Closing the music turns the volume to 0 but leaves the event playing, as the line above shows.
  EXPECT_EQ(first.GetComponent<host::SoundEmitter>()->volume, 0);
  EXPECT_TRUE(Lua<bool>("return sounds.IsCloseTheMusic and not sounds.IsCloseTheClickSound"));

  first.DestroyNow();
  host::SceneObject& second = SpawnListener();
  SetGlobal("snow", SoundIds::SWITCHES::FOOTSTEPS::SWITCH::SNOW);
  SetGlobal("footsteps", SoundIds::SWITCHES::FOOTSTEPS::GROUP);
  // The Lua global sounds dates from before the first listener was destroyed, so the manager has
  // to find the new one by itself. SetSwitch gets ids here and SetState gets names.
  Lua("sounds:SetSwitch(footsteps, snow); sounds:SetState('Combat', 'Fight')");
  EXPECT_THAT(second.GetComponent<host::SoundEmitter>()->switches,
              ElementsAre(Pair(host::SoundIdOf("footsteps"), host::SoundIdOf("snow"))));
  EXPECT_EQ(host::SoundEngine::Current().State(SoundIds::STATES::COMBAT::GROUP),
            SoundIds::STATES::COMBAT::STATE::FIGHT);
}

TEST_F(SoundTest, OnlyADevelopmentBuildRecordsItsSounds) {
  SpawnListener();
  SoundManager& sounds = SoundManager::Instance();
  sounds.PostEvent("unrecorded");
  host::Environment::Current().development_build = true;
  const std::uint32_t ended = sounds.PostEvent("early");
  // Outlasts the early sound, so that it has ended when late is posted while its record remains.
  RunSeconds(host::SoundEngine::kSoundSeconds + 0.1f);
  sounds.PostEvent("late");
  // A failed post has the lowest id of all, and is still listed where it was posted, once.
  ASSERT_EQ(sounds.PostEvent(""), 0u);
  sounds.PostEvent("");

  // Early has ended and the failed posts never began, which leaves one entry. The list below keeps
  // those records too, in the order of posting.
  EXPECT_THAT(sounds.GetTheSoundsPlaying(),
              testing::MatchesRegex(R"(\[[^[]*\[gameObjectID is : Ears \]\[ eventName is : late\];   )"));
  EXPECT_THAT(sounds.GetTheSoundsPlayingList(),
              ElementsAre(EndsWith("early]"), EndsWith("late]"), EndsWith("eventName is : ]")));
  // Stopping a sound also strikes its record, even when the sound has already ended.
  sounds.StopPlay(ended);
  EXPECT_THAT(sounds.GetTheSoundsPlayingList(), ElementsAre(EndsWith("late]"), EndsWith("eventName is : ]")));
}

TEST_F(SoundTest, ComponentsPostOnTheirObjectAndOnlyAnimationSoundsObeyTheClickSwitch) {
  using namespace SoundIds::EVENTS;
  host::SceneObject& unit = Spawn(R"({"name": "unit", "components": [{"type": "SoundEmitter"},
      {"type": "SoundUtility.SoundWeapon"}, {"type": "SoundUtility.SoundAnimationEventPlayer"},
      {"type": "SoundUtility.SoundSwitch", "_emitter": "#unit", "_switchGroup": "weaponType", "_switchValue": "bow"},
      {"type": "CinematicLoadBank", "bankName": "VO"}], "children": [{"name": "torch", "components": [
      {"type": "SoundUtility.SoundEvent", "EventName": "show", "TriggeredOnEnable": true}]}]})");
  unit.SendMessage("SendSoundEvent", "shield");
  // No listener exists yet, so the engine is not started and the message plays nothing.
  EXPECT_THAT(host::SoundEngine::Current().Playing(), IsEmpty());

  SpawnListener();
  // The components were first enabled before the engine ran. Turning the object off and on repeats
  // their enable step, which sets the switch and plays the torch's event.
  unit.SetActive(false);
  unit.SetActive(true);
  unit.SendMessage("OnSoundEvent", "Play_SFX_Sword_Whoosh");
  SoundManager::Instance().CloseTheClickSound(true);
  // Sent with the click sound closed, so the bow goes unheard, while the weapon's message on the
  // next line still plays.
  unit.SendMessage("OnSoundEvent", "Play_SFX_Bow");
  unit.SendMessage("SendSoundEvent", "shield");
  EXPECT_THAT(PlayingOn(unit), ElementsAre(PLAY_SFX_HIT_IMPACT, WEAPONHIT));
  EXPECT_THAT(PlayingOn(unit.GetTransform().GetChild(0).Owner()), ElementsAre(SHOW));
  EXPECT_EQ(unit.GetComponent<host::SoundEmitter>()->switches.size(), 2u);

  RunFrames();
  EXPECT_TRUE(host::SoundEngine::Current().IsBankLoaded("VO"));
  unit.DestroyNow();
  EXPECT_EQ(host::SoundEngine::Current().BankCount(), 0);
}

TEST_F(SoundTest, AScriptSetsUpASwitchThatTakesEffectAtTheNextEnable) {
  SpawnListener();
  host::SceneObject& unit = Spawn(R"({"name": "unit", "components": [{"type": "SoundEmitter"}]})");
  Lua(R"(
    local unit = Host.SceneObject.Find("unit")
    local switch = unit:AddComponent(SoundUtility.SoundSwitch)
    switch:Init(unit:GetComponent(Host.SoundEmitter), "weaponType", "bow")
  )");
  // AddComponent enables the component before Init has given it values, and Init alone sets
  // nothing on the emitter.
  EXPECT_THAT(unit.GetComponent<host::SoundEmitter>()->switches, IsEmpty());
  unit.SetActive(false);
  unit.SetActive(true);
  EXPECT_THAT(unit.GetComponent<host::SoundEmitter>()->switches,
              ElementsAre(Pair(host::SoundIdOf("weaponType"), host::SoundIdOf("bow"))));
}

TEST_F(SoundTest, BanksArePooledAndOnesAlreadyThereFinishInsideTheCall) {
  Start({{"Audio/VO.asset", R"({"type": "DataAsset"})"}});
  // done is cleared first, so a true result means that the callback ran inside this very call and
  // not in an earlier one.
  constexpr const char* kLoad =
      "done = false; SoundManager.Instance:LoadBank({'Audio/VO.asset'}, function() done = true end); return done";
  EXPECT_FALSE(Lua<bool>(kLoad));
  ASSERT_TRUE(RunUntil([&] { return Lua<bool>("return done"); }));
  EXPECT_TRUE(Lua<bool>(kLoad));
}

}  // namespace
