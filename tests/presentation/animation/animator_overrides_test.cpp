/*
 * Checks how a unit's animation clips are swapped and what happens while they play. SetUp writes
 * the assets as JSON, pools them and takes the unit from its prefab; Clips then shows the result
 * by playing each state. The helper collects replacements after Init and changes the animator on
 * ApplyOverrides, whereas ReplaceAnimatorController works in one call. The last two tests follow
 * playback itself: a speed parameter tied to the time within a state, and string events handed to
 * Lua listeners.
 */
#include "host/motion/animator.h"
#include "support/resource_test.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// ReplaceAnimatorController takes these full paths, while the helper is given the short names Wolf
// and Roar.
constexpr const char* kWolf = "Generated/OverrideControllers/Wolf.overrideController";
constexpr const char* kRoar = "Animations/Character/Abilities/Roar.anim";

class AnimatorOverridesTest : public test::ResourceTest {
 protected:
  // ASSERT_TRUE needs a function without a result to return from, so this work cannot move into a
  // constructor.
  void SetUp() override {
    Start({{"Base/Unit.controller", R"({"parameters": [{"name": "ActiveAbilitySpeed", "value": 7}], "states": [
              {"name": "Idle", "clip": {"name": "Stand"}}, {"name": "Run", "clip": {"name": "Jog"}},
              {"name": "ActiveAbility", "clip": {"name": "Skill", "length": 1}}]})"},
           {kWolf,
            R"({"base": "Base/Unit.controller", "overrides": {"Stand": {"name": "Crouch"}, "Jog": {"name": "Lope"}}})"},
           {kRoar, R"({"events": [{"function": "OnStringEvent", "text": "roar"}, {"function": "Attack"}]})"},
           {"Units/Unit.prefab", R"({"name": "Unit", "components": [
              {"type": "Animator", "controller": "Base/Unit.controller"}, {"type": "Corvane.CombatUnitAnimatorHelper"},
              {"type": "Corvane.AnimationEventListener"},
              {"type": "Corvane.Ability.AbilitySpeedChanger", "AbilityUser": "#Unit",
               "m_SpeedList": [{"normalizedTime": 0.2, "speed": 1.5}, {"normalizedTime": 0.6, "speed": 0.8}]}]})"}});
    ASSERT_TRUE(Pool({kWolf, kRoar, "Units/Unit.prefab"}));
    host::SceneObject* const unit = Loader().GetGameObject("Units/Unit.prefab");
    unit->SetActive(true);
    animator = unit->GetComponent<host::Animator>();
    SetGlobal("unit", unit);
    Lua("helper = unit:GetComponent(Corvane.CombatUnitAnimatorHelper)");
  }

  // Playing moves the animator even though the method is const: afterwards it is in ActiveAbility,
  // so a test that needs another state has to play it again.
  std::vector<std::string> Clips() const {
    std::vector<std::string> names;
    for (const char* state : {"Idle", "Run", "ActiveAbility"}) {
      animator->Play(state);
      names.push_back(animator->CurrentClip()->Name());
    }
    return names;
  }

  host::Ref<host::Animator> animator;
};

TEST_F(AnimatorOverridesTest, TheHelperGathersClipsAndShowsThemOnlyWhenTheyAreApplied) {
  EXPECT_THAT(LuaError("helper:ApplyOverrides()"), HasSubstr("Init"));
  // The batch maps Stand to Crouch and Jog to Lope and passes over Unknown. The next call then
  // gives Jog the clip that Wolf holds for Stand, so Jog becomes Crouch as well. Init accepts
  // names that are not pooled.
  Lua(R"(helper:Init({'Wolf', 'Absent'}, {'Roar', 'Unpooled'})
    helper:AddControllerOverrideBatch({'Stand', 'Jog', 'Unknown'}, 'Wolf')
    helper:AddControllerOverride('Jog', 'Wolf', 'Stand')
    helper:AddExtraClipOverride('Skill', 'Roar'))");
  EXPECT_THAT(Clips(), ElementsAre("Stand", "Jog", "Skill"));
  Lua("helper:ApplyOverrides()");
  EXPECT_THAT(Clips(), ElementsAre("Crouch", "Crouch", "Roar"));
  // An extra clip that is not pooled withdraws the replacement of Skill, and an empty third name
  // means the clip's own name, so Jog becomes Lope. Stand keeps Crouch because earlier
  // replacements stay gathered.
  Lua("helper:AddExtraClipOverride('Skill', 'Unpooled') helper:AddControllerOverride('Jog', 'Wolf', '') "
      "helper:ApplyOverrides()");
  EXPECT_THAT(Clips(), ElementsAre("Crouch", "Lope", "Skill"));

  // Init let Absent pass, so the missing controller is reported here, at its first use.
  EXPECT_THAT(LuaError("helper:AddControllerOverride('Jog', 'Absent')"), HasSubstr("Absent"));
  EXPECT_THAT(LuaError("helper:Init({}, {'Roar', 'Roar'})"), HasSubstr("twice"));
}

TEST_F(AnimatorOverridesTest, ReplacingTakesTheAssetsClipsAndAPooledExtra) {
  SetGlobal("wolf", kWolf);
  SetGlobal("roar", kRoar);
  // A missing unit and an unknown asset each write one line and leave the script running.
  Lua("Replace = Corvane.AnimatorUtil.ReplaceAnimatorController Replace(nil, wolf) Replace(unit, 'none')");
  EXPECT_EQ(CountLogged("gameObject == null") + CountLogged("overrideControllerAsset == null"), 2);
  Lua("Replace(unit, wolf, 'Jog', roar)");
  EXPECT_THAT(Clips(), ElementsAre("Crouch", "Roar", "Skill"));
  // Jog returns to the asset's Lope and not to Roar, so a call does not build on the extra clip of
  // the one before.
  Lua("Replace(unit, wolf, 'Jog', 'none')");
  EXPECT_THAT(Clips(), ElementsAre("Crouch", "Lope", "Skill"));
}

TEST_F(AnimatorOverridesTest, TheSpeedTableAppliesOnlyInTheAbilityState) {
  // The table sets 1.5 from 0.2 and 0.8 from 0.6; before its first entry the speed is 1. The Idle
  // row comes first, while the parameter still holds the controller's 7, which shows that it was
  // left alone.
  const struct {
    const char* state;
    float time;
    float speed;
  } cases[] = {
      {"Idle", 0.3f, 7}, {"ActiveAbility", 0.1f, 1}, {"ActiveAbility", 0.3f, 1.5f}, {"ActiveAbility", 0.7f, 0.8f}};
  for (const auto& row : cases) {
    animator->Play(row.state, row.time);
    RunFrames();
    EXPECT_EQ(animator->GetFloat("ActiveAbilitySpeed"), row.speed) << row.state << " at " << row.time;
  }
}

TEST_F(AnimatorOverridesTest, StringEventsReachEveryListenerUntilTheyAreRemoved) {
  // The second listener raises an error, yet the third must still be called. The same function is
  // added twice and counts twice, hence roarroar.
  Lua(R"(helper:Init({}, {'Roar'}) helper:AddExtraClipOverride('Stand', 'Roar') helper:ApplyOverrides()
    heard = ''
    local function listen(text) heard = heard .. text end
    for _, f in ipairs{listen, error, listen} do Corvane.AnimationEventUtil.AddStringEventListener(unit, f) end)");
  animator->Play("Idle");
  RunFrames();
  Lua("Corvane.AnimationEventUtil.RemoveStringEventListener(unit)");
  // Plays the clip again after the removal; a listener left behind would lengthen heard.
  animator->Play("Idle");
  RunFrames();
  EXPECT_EQ(Lua<std::string>("return heard"), "roarroar");
}

}  // namespace
