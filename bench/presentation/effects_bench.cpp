/*
 * Measures what visual effects cost: allocations per round of effects, the time of a frame per
 * effect while they follow their owner or end together, and the allocations of a moving trail.
 * Battle sets up one owner whose event spawns the effects; Cast sends that event, EndAll ends what
 * it spawned, and the frames run in between do the work that is measured. The timings compare
 * 10,000 effects with 100, so that a cost per effect that grows with their number shows up.
 */
#include "host/base/json.h"
#include "presentation/effects/glue/zyl_util.h"
#include "presentation/effects/zyl_manager.h"
#include "presentation/trails/smoothed_trail_renderer.h"
#include "support/bench.h"
#include "support/sandbox.h"

namespace {

using Zyl::ZylManager;

// The names are longer than the 15 characters that a libstdc++ string holds in place, so copying
// one into a std::string shows up as an allocation.
constexpr const char* kPlainEffect = R"({"name": "An effect with a long name"})";
constexpr const char* kParticleEffect = R"({"name": "An effect with a long name", "components": [
  {"type": "ParticleSystem", "burst": 4}, {"type": "ParticleSystemRenderer"},
  {"type": "ZylSoundTrigger", "AllSoundEvent": ["Play_SFX_A_Sound_With_A_Long_Name"]}]})";

/// One owner whose event "A cast with a long name" spawns an effect that follows it.
class Battle : public test::Sandbox {
 public:
  // The three assets are defined before the spawn, because its JSON refers to them by name and
  // they are looked up in `assets_` while it is read.
  explicit Battle(std::string_view effect) {
    Define("Effect", Template(effect));
    Define("Hand", R"({"type": "Zyl.AnchorObject"})");
    Define("Aura", R"({"type": "Zyl.ZylResourceObject", "_inheritPosition": "Always", "_inheritRotation": "Always"})");
    owner_ = Spawn(R"({"name": "Mage", "components": [
      {"type": "Zyl.ZylBankRegister", "_bank": {"_entries": [{"_resource": "Aura", "_object": "Effect"}]}},
      {"type": "Zyl.ZylGameObject", "_anchorJoints": [{"_anchor": "Hand", "_joint": "#Mage"}],
       "_components": [{"_handlers": [{"_eventObject": {"name": "A cast with a long name"}, "_actionObject":
         {"type": "Zyl.EventHandlerActions.SpawnVFXActionObject", "_resource": "Aura", "_anchor": "Hand"}}]}]}]})",
                   nullptr, Resolver())
                 .GetComponent<Zyl::ZylGameObject>();
    ZylManager::InstanceHandler() = &Corvane::ZylUtil::Spawn;
    RunFrames();
  }
  ~Battle() override { assets_.clear(); }

  // All the events are sent before a single frame runs, so the effects start together.
  void Cast(int count) const {
    for (int i = 0; i < count; ++i) owner_->SendEvent("A cast with a long name");
    RunFrames();
  }
  void EndAll() const { ZylManager::DeSpawn(nullptr, owner_.Get()); }

 private:
  host::AssetResolver Resolver() {
    // The resolver keeps a pointer to this Battle and looks names up when it is called, so it sees
    // assets defined after it was made, but must not outlive the Battle.
    return [this](std::string_view name, const host::WantedType&) { return assets_.find(name)->second; };
  }
  void Define(const std::string& name, std::shared_ptr<host::Object> asset) { assets_[name] = std::move(asset); }
  void Define(const std::string& name, const char* json) {
    Define(name, host::ReadAsset({host::ParseJson(json), name, Resolver()}, name));
  }

  host::TextMap<std::shared_ptr<host::Object>> assets_;
  host::Ref<Zyl::ZylGameObject> owner_;
};

void EffectAllocations(benchmark::State& state) {
  const Battle battle(kParticleEffect);
  const auto round = [&] {
    battle.Cast(1000);
    battle.RunFrames(20);
    battle.EndAll();
    battle.RunFrames();
  };
  // Three rounds let pools and buffers grow to the size they need, so the counted fourth shows
  // only what recurs in each round.
  for (int i = 0; i < 3; ++i) round();
  bench::Report(state, "heap allocations to spawn, follow and end 1,000 effects, warm", bench::Allocations(round), 0);
}
BENCHMARK(EffectAllocations)->Iterations(1);

// A frame of 50 us with 100 effects gives 0.5 us for each, and so does one of 5 ms with 10,000.
// The fixed cost of a frame is shared out too, and weighs more in the smaller count.
double FollowingSeconds(int effects) {
  const Battle battle(kPlainEffect);
  battle.Cast(effects);
  return bench::SecondsPerCall([&] { battle.RunFrames(); }) / effects;
}

// Effects can end only once, so each run needs new ones. They are cast and ended untimed in
// `prepare`, and the timed part is the one frame that follows.
double EndingSeconds(int effects) {
  const Battle battle(kPlainEffect);
  const auto prepare = [&] {
    battle.Cast(effects);
    battle.EndAll();
  };
  return bench::BestSeconds(
             30, [&] { battle.RunFrames(); }, prepare) /
         effects;
}

void EffectFollowing(benchmark::State& state) {
  bench::ReportRatio(state, "late step per following effect, 10,000 / 100", FollowingSeconds(10'000),
                     FollowingSeconds(100), 1.5);
}
BENCHMARK(EffectFollowing)->Iterations(1);

void EffectEnding(benchmark::State& state) {
  bench::ReportRatio(state, "late step per effect when all end at once, 10,000 / 100", EndingSeconds(10'000),
                     EndingSeconds(100), 1.5);
}
BENCHMARK(EffectEnding)->Iterations(1);

void TrailAllocations(benchmark::State& state) {
  test::Sandbox world;
  world.Spawn(R"({"name": "Eye", "tag": "MainCamera", "components": [{"type": "Camera"}]})");
  auto& trail = host::SceneObject::Create("Tip").AddComponent<SmoothedTrailRenderer>();
  trail.trailPrefab = world.Template(R"({"name": "Ribbon", "components": [{"type": "MeshRenderer"}]})");
  trail.lifeTime = 1;
  const auto fly = [&] {
    for (int frame = 0; frame < 200; ++frame) {
      // The emission time is renewed and the tip moved on by 2 units in each frame, 400 units in a
      // flight, so the trail keeps being fed.
      trail.emitTime = 1;
      trail.GetTransform().SetPosition(trail.GetTransform().Position() + 2.0f * host::kRight);
      world.RunFrames();
    }
  };
  // The first flight is not counted, as it pays for the buffers that the second can reuse.
  fly();
  bench::Report(state, "heap allocations of a warm trail in 200 frames", bench::Allocations(fly), 0);
}
BENCHMARK(TrailAllocations)->Iterations(1);

}  // namespace
