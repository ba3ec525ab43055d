/*
 * Drives one scripted unit through the effect system and checks which effects appear, where they
 * stand, who owns them and when they return to the pool. String builders compose handler JSON for
 * an in-memory content tree, which the fixture loads, instantiates and links from Lua. After that,
 * an event sent to the unit leads through its handlers to the instance handler set in SetUp, which
 * notes effect and owner in `shown` and `owners`. Show wraps this round trip: it clears both
 * lists, sends the event and runs frames. The last test needs no content and runs on a plain
 * world.
 */
#include "host/audio/sound_engine.h"
#include "host/base/type.h"
#include "presentation/effects/bank_holders.h"
#include "presentation/effects/glue/external_anchors_provider.h"
#include "presentation/effects/glue/zyl_util.h"
#include "presentation/effects/zyl_manager.h"
#include "presentation/sound/sound_components.h"
#include "presentation/trails/smoothed_trail_renderer.h"
#include "support/resource_test.h"

namespace Zyl {
namespace {

using host::Ref;
using host::SceneObject;
using test::Near;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Sits on both the unit and the Flash prefab, so a test can tell which of the two a message
// reached. "lost" stands for OnParentDestroy, which carries no name.
struct EffectSpy : host::Component {
  static void Describe(host::Type<EffectSpy>& type) {
    type.Message("OnSoundEvent", [](EffectSpy& self, std::string_view name) {
      // The name is stored before the hook runs, because the hook may end the very effect whose
      // sound is being reported.
      self.heard.emplace_back(name);
      if (self.on_sound) self.on_sound();
    });
    type.Message("OnVFXEvent", [](EffectSpy& self, std::string_view name) { self.heard.emplace_back(name); });
    type.Message("OnParentDestroy", [](EffectSpy& self) { self.heard.emplace_back("lost"); });
  }

  std::vector<std::string> heard;
  std::function<void()> on_sound;
};

// Doubled braces are fmt escapes for literal ones. The comma before `fields` is written only when
// there are fields, so an action without any, such as TransferToVFXObject for Cut, still gives
// valid JSON.
std::string Handler(std::string_view event, std::string_view action, std::string_view fields) {
  return fmt::format(
      R"({{"_eventObject": {{"name": "{}"}}, "_actionObject": {{"type": "Zyl.EventHandlerActions.{}"{}{}}}}})", event,
      action, fields.empty() ? "" : ", ", fields);
}

// The pattern puts a comma in front of `more`, so `more` must hold at least one field. The default
// supplies one; an empty string would leave a trailing comma.
std::string SpawnAtHand(std::string_view event, std::string_view kind, std::string_view more = R"("_tag": "")") {
  return Handler(event, "SpawnVFXActionObject",
                 fmt::format(R"("_resource": "Kinds/{}.asset", "_anchor": "Rig/Hand.asset", {})", kind, more));
}

std::string SpawnOutside(std::string_view event, std::string_view anchor) {
  return Handler(event, "SpawnExternalVFXActionObject",
                 fmt::format(R"("_resource": "Kinds/Aura.asset", "_externalAnchor": "Rig/{}.asset")", anchor));
}

std::string Handlers() {
  // Order counts here. The Broken entries stand in the order in which their messages are expected
  // in the log, and Glow spawns on the unit before it transfers to the children. Each of the two
  // Ring handlers raises Ring again, so without a limit the calls would double at each level.
  const std::string handlers[] = {
      SpawnAtHand("Cast", "Flash"),
      SpawnAtHand("Late", "Flash", R"("_delay": 0.5)"),
      SpawnAtHand("Overdue", "Flash", R"("_delay": -1)"),
      SpawnAtHand("Shaped", "Aura", R"("_customPosition": {"_ignoreRotation": 7, "_positionOffset": [0, 0, 1]})"),
      SpawnAtHand("Glow", "Aura"),
      SpawnAtHand("Linger", "Smoke"),
      SpawnAtHand("Hit", "Flash"),
      SpawnOutside("Volley", "ProjectilesFlyToEveryTarget"),
      SpawnOutside("Mark", "MainTarget"),
      Handler("Calm", "DeSpawnVFXActionObject", R"("_resource": "Kinds/Aura.asset")"),
      Handler("Pulse", "TickVFXActionObject", R"("_resource": "Kinds/Aura.asset")"),
      Handler("Cut", "TransferToVFXObject", ""),
      Handler("Rally", "SendEventToChildObject", R"("_tag": "pet", "_event": {"name": "Cast"})"),
      Handler("Wave", "SendEventToAnchorChildObject",
              R"("_parentAnchor": "Rig/Hand.asset", "_event": {"name": "Cast"})"),
      Handler("Glow", "TransferToChildObject", ""),
      Handler("Ring", "TriggerEventObject", R"("_event": {"name": "Ring"})"),
      Handler("Ring", "TriggerEventObject", R"("_event": {"name": "Ring"})"),
      Handler("Broken", "SpawnVFXActionObject", ""),
      Handler("Broken", "SpawnVFXActionObject", R"("_anchor": "Rig/Hand.asset")"),
      Handler("Broken", "TriggerEventObject", ""),
      SpawnAtHand("Broken", "Unbanked"),
  };
  // The leading null puts an empty entry before the real handlers, which linking and event
  // handling have to get past.
  return fmt::format(R"({{"type": "Zyl.ZylComponent", "_template": "Rig/Body.asset", "_handlers": [null, {}]}})",
                     host::Join(handlers, ","));
}

// Assets refer to each other by the paths used as keys here. Banks/Base maps both Flash and Smoke
// to one prefab, so these kinds differ only in their resource settings: Flash lives for one
// second, while Smoke has no life time and asks for a message when its parent is lost.
packer::FileTree Content() {
  const std::string anchor = R"({"type": "Zyl.AnchorObject"})";
  return {
      {"Rig/Hand.asset", anchor},
      {"Rig/MainTarget.asset", anchor},
      {"Rig/ProjectilesFlyToEveryTarget.asset", anchor},
      {"Rig/Body.asset", R"({"type": "Zyl.ZylTemplate", "_anchors": ["Rig/Hand.asset"]})"},
      {"Rig/Outside.asset", R"({"type": "Zyl.ZylTemplate",
        "_anchors": ["Rig/MainTarget.asset", "Rig/ProjectilesFlyToEveryTarget.asset"]})"},
      {"Kinds/Flash.asset", R"({"type": "Zyl.ZylResourceObject", "_inheritPosition": "Once",
        "_enableLifeTime": true, "_lifeDuration": 1})"},
      {"Kinds/Aura.asset", R"({"type": "Zyl.ZylResourceObject", "_inheritPosition": "Always",
        "_inheritRotation": "Always", "_inheritLocalScale": "Always"})"},
      {"Kinds/Smoke.asset", R"({"type": "Zyl.ZylResourceObject", "_onParentDestroy": "SendMessage"})"},
      {"Kinds/Unbanked.asset", R"({"type": "Zyl.ZylResourceObject"})"},
      {"Looks/Flash.prefab", R"({"name": "Flash", "components": [{"type": "EffectSpy"},
        {"type": "ZylSoundTrigger", "AllSoundEvent": ["Bang", "", "Echo"]}]})"},
      {"Looks/Ice.prefab", R"({"name": "Ice"})"},
      {"Looks/Ribbon.prefab", R"({"name": "Ribbon", "components": [{"type": "MeshRenderer"}]})"},
      {"Looks/Aura.prefab", R"({"name": "Aura", "components": [
          {"type": "SmoothedTrailRenderer", "lifeTime": 100, "trailPrefab": "Looks/Ribbon.prefab"},
          {"type": "Corvane.FX.TrailEventHandler", "_trailRenderer": "#Aura", "_event": {"name": "Cut"}},
          {"type": "ZylState", "AllStates": [{"State": "In", "AllObject": ["#In", null]},
            {"State": "Loop", "AllObject": ["#Loop"]}, {"State": "Out", "AllObject": ["#Out"]},
            {"State": "Tick", "AllObject": ["#Tick"]}]}],
        "children": [{"name": "In", "components": [{"type": "ParticleSystem", "duration": 1, "startDelay": 0.2}]},
          {"name": "Loop", "components": [{"type": "ParticleSystem", "duration": 3}],
           "children": [{"name": "Sparks", "components": [{"type": "ParticleSystem"}]}]},
          {"name": "Out", "components": [{"type": "ParticleSystem", "duration": 0.5}]},
          {"name": "Tick", "components": [{"type": "ParticleSystem"}]}]})"},
      {"Banks/Base.asset", R"({"type": "Zyl.ZylBank", "_entries": [
        {"_resource": "Kinds/Flash.asset", "_object": "Looks/Flash.prefab"},
        {"_resource": "Kinds/Smoke.asset", "_object": "Looks/Flash.prefab"},
        {"_resource": "Kinds/Aura.asset", "_object": "Looks/Aura.prefab"}]})"},
      {"Banks/Ice.asset", R"({"type": "Zyl.ZylBank",
        "_entries": [{"_resource": "Kinds/Flash.asset", "_object": "Looks/Ice.prefab"}]})"},
      {"Config/Handlers.asset", Handlers()},
      {"Config/Mage.asset", R"({"type": "ZylConfig", "bankList": ["Banks/Base.asset"], "componentList": [
        "Config/Handlers.asset", null, {"_handlers": [)" +
                                SpawnAtHand("Cast", "Aura") + "]}]}"},
      {"Units/Bolt.prefab", R"({"name": "Bolt", "components": [{"type": "Corvane.Projectile", "m_Delay": 0.1,
        "m_Duration": 0.5, "m_AfterHitDuration": 0.5, "m_TargetOffset": [0, 1, 0]}]})"},
      {"Units/Mage.prefab", R"({"name": "Mage", "active": false, "components": [{"type": "EffectSpy"},
          {"type": "Zyl.ZylGameObject", "_template": "Rig/Body.asset", "_tags": ["pet"], "_anchorJoints": [
            {"_anchor": "Rig/Hand.asset", "_joint": "#Hand", "_position": [1, 0, 0], "_freezeRotation": 5, "_scale": [2, 1, 1]}]},
          {"type": "Zyl.ZylAnimationEventHandler"},
          {"type": "Corvane.VFXEventPlayer", "_entries": [{"_eventName": "FLARE", "_fxObject": "#Flare"}]},
          {"type": "Animator", "controller": {"states": [{"name": "Idle"}, {"name": "Cast", "clip": {"events": [
            {"function": "OnAnimationEvent", "text": "flare", "object": {"type": "Zyl.ZylEventObject", "name": "Cast"}}]}}]}},
          {"type": "Zyl.ZylBankRegister", "_allVariation": [{"VariationName": "Ice", "AlternateBank": "Banks/Ice.asset"}]},
          {"type": "Zyl.ZylExternalAnchors", "_template": "Rig/Outside.asset", "_provider": "#Mage"},
          {"type": "Corvane.ExternalAnchorsProvider", "m_Projectile": "Units/Bolt.prefab", "m_ProjectileOrigin": "#Hand",
           "m_ProjectileHitEvent": {"name": "Hit"}}],
        "children": [{"name": "Hand", "transform": {"position": [0, 1, 0]}}, {"name": "Flare", "active": false}]})"},
  };
}

/// A linked unit from real bundles, the global `mage` in the scripts.
class EffectsTest : public test::ResourceTest {
 protected:
  void SetUp() override {
    // The spy type has to be known before the prefabs that name it are loaded.
    host::TypeRegistry::Current().Add<EffectSpy, host::Component>("EffectSpy");
    Start(Content());
    ASSERT_TRUE(Pool({"Config/Mage.asset", "Units/Mage.prefab"}));
    // Passing the call on to ZylUtil::Spawn matters: the tests that register spawn callbacks from
    // Lua depend on it.
    ZylManager::InstanceHandler() = [this](SceneObject& owner, std::string_view event, SceneObject& effect) {
      shown.emplace_back(effect);
      owners.emplace_back(owner);
      Corvane::ZylUtil::Spawn(owner, event, effect);
    };
    SceneObject* const pooled = Loader().GetGameObject("Units/Mage.prefab");
    ASSERT_TRUE(pooled);
    // Clones of an inactive original start inactive, which lets NewMage link the config before the
    // components wake.
    pooled->SetActive(false);
    original = pooled;
    mage = NewMage();
    SetGlobal("mage", mage);
    // Messages from start-up are dropped, so a test that checks the log sees what it caused
    // itself.
    RunFrames();
    ClearLog();
  }

  // Clones the unit, links it to the config and only then sets its active state; with `active`
  // false it stays linked but asleep. Each call overwrites the Lua global `unit`, whereas `mage`
  // keeps naming the unit made in SetUp.
  SceneObject& NewMage(host::Transform* parent = nullptr, bool active = true) {
    SceneObject& unit = original->Instantiate(parent);
    SetGlobal("unit", &unit);
    Lua("Corvane.ZylUtil.Link(unit, ZephonEngine.LoadManager.Instance:GetZylConfig('Config/Mage.asset'))");
    unit.SetActive(active);
    return unit;
  }

  ZylGameObject& Caster() const { return *mage->GetComponent<ZylGameObject>(); }
  host::Transform& Hand() const { return *mage->GetTransform().Find("Hand"); }
  ZylBank& BaseBank() const { return *Loader().GetZylConfig("Config/Mage.asset")->GetBankList().front(); }

  /// The last effect that the event has led to.
  Ref<SceneObject> Show(std::string_view event) {
    // An effect is only queued by SendEvent and appears when frames run. Effects queued before
    // this call but not yet shown are therefore counted too, and delayed ones are added to the
    // lists after it returns. Without an effect the result is null.
    shown.clear();
    owners.clear();
    Caster().SendEvent(event);
    RunFrames();
    return shown.empty() ? nullptr : shown.back();
  }

  static host::ParticleSystem& Particles(const Ref<SceneObject>& effect, std::string_view path) {
    return *effect->GetTransform().Find(path)->Owner().GetComponent<host::ParticleSystem>();
  }

  int Records() const {
    // The list is scratch space for the call; the count it returns is what the tests need.
    ZylManager::Instances list;
    return ZylManager::GetVFXFromGameObject(&Caster(), list);
  }

  Ref<SceneObject> original;
  Ref<SceneObject> mage;
  std::vector<Ref<SceneObject>> shown;
  std::vector<Ref<SceneObject>> owners;
};

TEST_F(EffectsTest, AnAnimationEventShowsAnEffectOneFrameLaterAndItsLifeEndsInThePool) {
  Lua("mage:GetComponent(Host.Animator):Play('Cast')");
  RunFrames();
  // The clip event carries the text "flare", which the VFXEventPlayer answers in the same frame,
  // and the event object Cast, whose effect waits for the next one.
  EXPECT_THAT(shown, IsEmpty());
  EXPECT_TRUE(mage->GetTransform().Find("Flare")->Owner().ActiveSelf());
  RunFrames();
  ASSERT_EQ(shown.size(), 1) << "the component of another template must not answer";
  const Ref<SceneObject> flash = shown[0];
  // The empty name between Bang and Echo in AllSoundEvent is left out, and the names reach the spy
  // of the owner.
  EXPECT_THAT(mage->GetComponent<EffectSpy>()->heard, ElementsAre("Bang", "Echo"));

  // Flash inherits its position once, so moving the hand must not move it. It stays at the hand's
  // old (0, 1, 0) plus the anchor offset (1, 0, 0), which is (1, 1, 0).
  Hand().SetPosition({5, 5, 5});
  RunSeconds(0.9f);
  EXPECT_THAT(flash->GetTransform().Position(), Near(1, 1, 0));
  // 0.9 + 0.2 = 1.1 seconds, just past the life of 1. The copy is now inactive and back at the
  // origin, and the next Cast gets this same object.
  RunSeconds(0.2f);
  EXPECT_FALSE(flash->ActiveSelf());
  EXPECT_THAT(flash->GetTransform().Position(), Near(0, 0, 0));
  EXPECT_EQ(Records(), 0);
  EXPECT_EQ(Show("Cast"), flash);
  EXPECT_THAT(Errors(), IsEmpty());
}

TEST_F(EffectsTest, EffectsFollowTheFrozenJointAndTheActionsShaping) {
  const Ref<SceneObject> plain = Show("Glow");
  const Ref<SceneObject> shaped = Show("Shaped");
  // Scale 3 lifts the hand to (0, 3, 0). The anchor offset (1, 0, 0), scaled by 3 and turned 90
  // degrees about y, becomes (0, 0, -3), so the plain effect stands at (0, 3, -3). The 30 degrees
  // of pitch are frozen out, which leaves its forward level.
  mage->GetTransform().SetLocalScale(host::Vector3(3));
  Hand().SetEulerAngles({30, 90, 0});
  RunFrames();
  EXPECT_THAT(plain->GetTransform().Position(), Near(0, 3, -3));
  EXPECT_THAT(plain->GetTransform().Forward(), Near(1, 0, 0));
  EXPECT_THAT(plain->GetTransform().LocalScale(), Near(2, 1, 1));
  // The action's own offset (0, 0, 1) is neither scaled nor turned: -3 + 1 = -2.
  EXPECT_THAT(shaped->GetTransform().Position(), Near(0, 3, -2));
  EXPECT_THAT(shaped->GetTransform().Forward(), Near(0, 0, 1));

  // `z` has no `local`, so it outlives this chunk and the next line can use it.
  EXPECT_EQ(Lua<float>("z = mage:GetComponent(Zyl.ZylGameObject) return z:GetJoint(z.Template.Anchors[1]).Scale.x"), 2);
  EXPECT_THAT(LuaError("z:GetJoint(nil)"), HasSubstr("The argument is not a valid anchor"));
}

TEST_F(EffectsTest, ALoopingEffectRunsThroughItsPhasesUntilItIsEnded) {
  const Ref<SceneObject> aura = Show("Glow");
  EXPECT_TRUE(Particles(aura, "In").IsPlaying());
  // In has a delay of 0.2 and lasts 1, so Loop must not emit before 1.2 seconds.
  RunSeconds(1.1f);
  EXPECT_FALSE(Particles(aura, "Loop").IsEmitting());
  RunSeconds(10);
  // Loop has a duration of 3 but still emits after more than 11 seconds, so it repeats until it is
  // ended.
  EXPECT_TRUE(Particles(aura, "Loop").IsEmitting());
  EXPECT_FALSE(Particles(aura, "Out").IsAlive() || Particles(aura, "Tick").IsAlive());

  Show("Pulse");
  // Cut is passed on to the live effect, whose TrailEventHandler answers by stopping the trail.
  Show("Cut");
  EXPECT_TRUE(Particles(aura, "Tick").IsPlaying());
  EXPECT_FALSE(aura->GetComponent<SmoothedTrailRenderer>()->emit);
  Show("Calm");
  EXPECT_TRUE(Particles(aura, "Out").IsPlaying() && !Particles(aura, "Loop/Sparks").IsPlaying());
  // Out lasts 0.5, and a ZylState without phases reports 2.5, as the end of this test checks.
  // Together that is 3 seconds after Calm: still active at 2.9, gone at 3.1.
  RunSeconds(2.9f);
  EXPECT_TRUE(aura->ActiveSelf());
  RunSeconds(0.2f);
  EXPECT_FALSE(aura->ActiveSelf());

  // With a limited life the phases are laid end to end. Out waits 0.2 + 1 for In and 3 for one run
  // of Loop, 4.2 in all, and even the nested Sparks stops looping.
  auto& phases = *ZylManager::GetZylFromPool(aura.Get(), 5)->GetComponent<ZylState>();
  phases.ActivateZyl();
  EXPECT_FLOAT_EQ(Particles(aura, "Out").start_delay, 4.2f);
  EXPECT_FALSE(Particles(aura, "Loop/Sparks").looping);
  EXPECT_EQ(SceneObject::Create("Bare").AddComponent<ZylState>().DeactivateZyl(), 2.5f);
}

TEST_F(EffectsTest, AQueuedEffectIsNeverShownOnceItIsEndedOrItsOwnerIsGone) {
  // No frame runs between Glow and Calm, so the effect is ended while still queued and Show
  // returns null.
  Caster().SendEvent("Glow");
  EXPECT_FALSE(Show("Calm"));
  EXPECT_EQ(Records(), 0);

  // The second unit queues a delayed effect and is destroyed before its 0.5 seconds are over. The
  // first unit's own Late serves as the control: nothing at 0.4 seconds, one effect at 0.6.
  SceneObject& other = NewMage();
  other.GetComponent<ZylGameObject>()->SendEvent("Late");
  other.DestroyNow();
  Show("Late");
  RunSeconds(0.4f);
  EXPECT_THAT(shown, IsEmpty());
  RunSeconds(0.2f);
  EXPECT_THAT(owners, ElementsAre(mage));
  // The sound trigger sits on the Flash prefab, so this counts copies, inactive ones included:
  // none was made for the destroyed owner.
  EXPECT_EQ(SceneObject::FindComponents<ZylSoundTrigger>(host::Inactive::Include).size(), 1);
}

TEST_F(EffectsTest, AHookThatSpawnsAnOverdueEffectDoesNotProlongTheLateStep) {
  // A delay of -1 is already over when the effect is queued, so an effect queued by the hook has
  // to wait for the next frame. `left` bounds the chain: if such effects were taken in the same
  // pass, ten would appear at once and the test would fail instead of hanging.
  Lua(R"(left = 10
    Corvane.ZylUtil.AddSpawnCB(mage, 'Overdue', function()
      left = left - 1
      if left > 0 then mage:GetComponent(Zyl.ZylGameObject):SendEvent('Overdue') end
    end))");
  Show("Overdue");
  EXPECT_EQ(shown.size(), 1);
  RunFrames();
  EXPECT_EQ(shown.size(), 2);
}

TEST_F(EffectsTest, AnEffectsSoundsPlayOnItsOwner) {
  Spawn(R"({"name": "Ears", "tag": "AudioListener", "components": [{"type": "SoundEngineStarter"}]})");
  mage->AddComponent<SoundUtility::SoundAnimationEventPlayer>();
  Show("Cast");
  std::vector<host::SoundId> events;
  for (const auto& sound : host::SoundEngine::Current().Playing()) {
    // The emitter is the point of the test: the sounds must come from the unit, not from the
    // effect that triggers them.
    if (sound.emitter == mage.Get()) events.push_back(sound.event);
  }
  EXPECT_THAT(events, ElementsAre(host::SoundIdOf("Bang"), host::SoundIdOf("Echo")));
}

TEST_F(EffectsTest, AnEffectThatIsEndedFromItsOwnSoundStaysEnded) {
  // The hook runs while the effect is still being started, so DeSpawn enters the manager in the
  // middle of a spawn. Smoke has no life time that could end it instead.
  mage->GetComponent<EffectSpy>()->on_sound = [this] { ZylManager::DeSpawn(nullptr, &Caster()); };
  const Ref<SceneObject> endless = Show("Linger");
  RunFrames();
  EXPECT_FALSE(endless->ActiveSelf());
}

TEST_F(EffectsTest, ALostJointReturnsOneKindAndLeavesTheOtherStanding) {
  const Ref<SceneObject> aura = Show("Glow");
  const Ref<SceneObject> smoke = Show("Linger");
  // Aura sets no _onParentDestroy and goes back to the pool, while Smoke asks for a message and
  // stays. Its spy hears nothing but "lost", because its sounds went to the unit.
  Hand().Owner().DestroyNow();
  RunFrames(3);
  EXPECT_FALSE(aura->ActiveSelf());
  EXPECT_THAT(smoke->GetComponent<EffectSpy>()->heard, ElementsAre("lost"));

  // One copy is destroyed in its pool, and the other while it is live.
  aura->DestroyNow();
  Corvane::ZylUtil::Destroy(smoke);
  // The joint is still missing, so this copy is shown and then given up in the following frames.
  // The copies destroyed above must not leave a record either.
  EXPECT_TRUE(Show("Glow"));
  RunFrames();
  EXPECT_EQ(Records(), 0);
}

TEST_F(EffectsTest, TheLastRegistrationTakesThePoolsWithItEvenFromAUnitThatNeverWoke) {
  const Ref<SceneObject> flash = Show("Cast");
  SceneObject& asleep = NewMage(nullptr, false);
  asleep.GetComponents<ZylBankRegister>().back()->SetBank(nullptr);
  // The sleeping unit is among the holders although it was never active: `flash` survives the end
  // of `mage` and goes only after `asleep` is destroyed.
  EXPECT_EQ(BaseBank().mHandleCount(), 2);
  mage->DestroyNow();
  RunFrames();
  EXPECT_TRUE(flash);
  asleep.DestroyNow();
  RunFrames(2);
  EXPECT_FALSE(flash) << "the bank lists this template twice";
  EXPECT_EQ(BaseBank().mHandleCount(), 0);
  EXPECT_THAT(Errors(), IsEmpty());
}

TEST_F(EffectsTest, AVariationWinsForEveryOwnerAndOtherwiseTheLastBankDoes) {
  SetGlobal("holder", NewMage().GetComponent<ZylBankRegister>());
  // The name matches the variation "Ice" without regard to case. It is set on another unit and
  // still changes what `mage` shows.
  Lua("holder:SetBankVariation('ICE')");
  EXPECT_EQ(Show("Cast")->Name(), "Ice");

  const auto later = std::make_shared<ZylBank>();
  ZylBank::Entry entry = BaseBank().Entries()[0];
  entry._object = Template(R"({"name": "Later"})");
  later->AddEntry(entry);
  // The optional lets the test release the hold midway with reset(), after which the earlier bank
  // answers again.
  std::optional<BankHold> hold(std::in_place, later);
  EXPECT_EQ(Show("Cast")->Name(), "Ice");
  // Without an owner the variation does not apply, and the latest bank decides.
  EXPECT_EQ(ZylManager::GetVFX(*entry._resource, nullptr)->Name(), "Later");
  Lua("holder:SetBankVariation(nil)");
  EXPECT_EQ(Show("Cast")->Name(), "Later");
  hold.reset();
  EXPECT_EQ(Show("Cast")->Name(), "Flash");
}

TEST_F(EffectsTest, EventsReachChildrenAndSpecifiedTargets) {
  // `held` hangs under the hand and `beside` directly under the unit, after the hand, which is why
  // `held` comes first in the expected lists. The third unit is asleep and must not answer.
  const Ref<SceneObject> beside = NewMage(&mage->GetTransform());
  const Ref<SceneObject> held = NewMage(&Hand());
  NewMage(&Hand(), false);
  Show("Rally");
  EXPECT_THAT(owners, ElementsAre(held, beside));
  Show("Wave");
  EXPECT_THAT(owners, ElementsAre(held));
  Show("Glow");
  EXPECT_THAT(owners, ElementsAre(mage, held, beside));
  // Two is the number of Glow handlers in the shared config; four linked units do not multiply it.
  EXPECT_EQ(ZylManager::GetGlobalEventHandle("Glow")->size(), 2);

  Caster().SpecifyEventTargets("Cast", {held->GetComponent<ZylGameObject>(), beside->GetComponent<ZylGameObject>()});
  // A destroyed target is passed over. The empty list further down makes the unit answer Cast
  // itself again.
  held->DestroyNow();
  Show("Cast");
  EXPECT_THAT(owners, ElementsAre(beside));
  Lua("mage:GetComponent(Zyl.ZylGameObject):SpecifyEventTargets('Cast', {})");
  Show("Cast");
  EXPECT_THAT(owners, ElementsAre(mage));
}

TEST_F(EffectsTest, FaultyContentIsReportedAndTheNextHandlerStillRuns) {
  // The handler without fields lacks both anchor and resource but reports the anchor alone, as
  // that check comes first. Unbanked accounts for two messages, so four handlers give five.
  Show("Broken");
  EXPECT_THAT(Logged(), ElementsAre("No valid anchor defined for handler Broken",
                                    "No resource defined for handler Broken", "No event specified",
                                    "VFX not found for Unbanked", "Cannot find VFX Unbanked (Zyl.ZylResourceObject)"));
  ClearLog();
  Show("Ring");
  EXPECT_THAT(Errors(), ElementsAre(HasSubstr("Ring")));
  EXPECT_TRUE(Show("Cast"));
}

TEST_F(EffectsTest, ScriptCallbacksRunOnceEachAndMayFailOrRemoveCallbacks) {
  // `count` is registered twice but must run once. The fourth callback removes the callbacks while
  // they are being run, so the fifth must not get its turn and overwrite `calls`.
  Lua(R"(calls = ''
    local function count(effect) calls = calls .. effect.Name end
    for _, f in ipairs{function() error('oops') end, count, count, function() Corvane.ZylUtil.RemoveSpawnCB(mage) end,
                       function() calls = 'removed' end} do
      Corvane.ZylUtil.AddSpawnCB(mage, 'Cast', f)
    end)");
  // Glow must not run callbacks registered for Cast. The two Casts that follow share a frame: both
  // effects are shown, but by the second one the callbacks are gone.
  Show("Glow");
  Caster().SendEvent("Cast");
  Show("Cast");
  EXPECT_EQ(shown.size(), 2);
  EXPECT_EQ(Lua<std::string>("return calls"), "Flash");
  EXPECT_THAT(Errors(), ElementsAre(HasSubstr("oops")));
}

TEST_F(EffectsTest, ProjectilesCarryEffectsPastTheirTargetsAndOnlyTheFirstReportsItsHit) {
  SetGlobal("target", &Spawn(R"({"name": "Target", "transform": {"position": [10, 0, 0]}})"));
  // The nil target gets an entry as well: Volley shows two effects, and the second stays where the
  // bolts start, at the hand.
  Lua("provider = mage:GetComponent(Corvane.ExternalAnchorsProvider) provider:AddTarget(target.Transform) "
      "provider:AddTarget(nil)");
  EXPECT_THAT(Show("Mark")->GetTransform().Position(), Near(10, 0, 0));
  Show("Volley");
  ASSERT_EQ(shown.size(), 2);
  // This reference stays usable after Clear, because the effect is deactivated and not destroyed.
  const host::Transform& flying = shown[0]->GetTransform();
  // A bolt waits 0.1 seconds and then takes 0.5 from (0, 1, 0) to the target plus its offset, (10,
  // 1, 0), which is 20 units per second. After 0.5 seconds it has flown for 0.4, so x is about 8.
  RunSeconds(0.5f);
  EXPECT_NEAR(flying.Position().x, 8, 0.5f);
  EXPECT_EQ(shown.size(), 2);
  // At 0.8 seconds it has flown for 0.7, so x is about 14, beyond the target.
  RunSeconds(0.3f);
  EXPECT_GT(flying.Position().x, 13);
  // At 1.3 seconds the flight and the time after the hit are both over, and the effect rests at
  // the target. Two bolts have flown, but a single Hit has added one flash.
  RunSeconds(0.5f);
  EXPECT_EQ(shown.size(), 3);
  EXPECT_THAT(flying.Position(), Near(10, 1, 0));
  EXPECT_THAT(shown[1]->GetTransform().Position(), Near(0, 1, 0));

  Lua("provider:Clear()");
  RunFrames(2);
  EXPECT_FALSE(flying.Owner().ActiveSelf());
  EXPECT_TRUE(Lua<bool>("return provider:GetAnchorTransformList('MainTarget') == nil"));
}

// Accepts a request without answering it, so the test decides when the loader gets its bank. Only
// the latest handle is kept.
struct SlowProvider : ZylBankProvider {
  bool LoadBank(std::string_view, std::shared_ptr<BankLoadHandle> handle) override {
    pending = std::move(handle);
    return true;
  }

  std::shared_ptr<BankLoadHandle> pending;
};

TEST_F(EffectsTest, ALoaderHoldsWhatItsProviderAnswers) {
  const std::string loader = R"({"type": "Zyl.ZylBankLoader", "_bankName": "Fire"})";
  Spawn(R"({"name": "Alone", "components": [)" + loader + "]}");
  RunFrames();
  Spawn(R"({"name": "Both", "components": [)" + loader + R"(, {"type": "Zyl.EditorBankLoader"}]})");
  RunFrames();
  EXPECT_THAT(Logged(), ElementsAre("Loading Fire Failure: No bank provider", "Loading Fire Failure: Not in Editor"));

  auto& provider = SceneObject::Create("Provider").AddComponent<SlowProvider>();
  ZylManager::SetBankProvider(&provider);
  SceneObject& holder = Spawn(R"({"name": "Holder", "components": [)" + loader + "]}");
  // Frames pass while the answer is pending. After Resolve the bank has one holder, so the two
  // loaders that failed earlier do not take it as well.
  RunFrames(3);
  const auto bank = std::make_shared<ZylBank>();
  provider.pending->Resolve(bank);
  RunFrames();
  EXPECT_EQ(bank->mHandleCount(), 1);
  holder.DestroyNow();
  EXPECT_EQ(bank->mHandleCount(), 0);
}

using EventReceiverTest = test::WorldTest;

TEST_F(EventReceiverTest, ThePlayerIgnoresCaseAndTakesTheFirstEntryButTheTrailHandlerDoesNot) {
  const SceneObject& unit = Spawn(R"({"name": "Unit", "components": [
      {"type": "Corvane.VFXEventPlayer", "_entries": [{"_eventName": "Spark", "_fxObject": "#First"},
                                                      {"_eventName": "SPARK", "_fxObject": "#Second"}]},
      {"type": "SmoothedTrailRenderer", "enabled": false},
      {"type": "Corvane.FX.TrailEventHandler", "_trailRenderer": "#Unit", "_event": {"name": "Cut"}}],
    "children": [{"name": "First", "active": false}, {"name": "Second", "active": false}]})");
  // Both entries match once case is ignored, so their order decides.
  unit.SendMessage("OnAnimationEvent", "sPARK");
  EXPECT_TRUE(unit.GetTransform().Find("First")->Owner().ActiveSelf());
  EXPECT_FALSE(unit.GetTransform().Find("Second")->Owner().ActiveSelf());

  const SmoothedTrailRenderer& trail = *unit.GetComponent<SmoothedTrailRenderer>();
  // The trail handler compares the exact name, so "cut" must leave the trail emitting.
  unit.SendMessage("OnVFXEvent", "cut");
  EXPECT_TRUE(trail.emit);
  unit.SendMessage("OnVFXEvent", "Cut");
  EXPECT_FALSE(trail.emit);
}

}  // namespace
}  // namespace Zyl
