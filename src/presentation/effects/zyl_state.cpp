/*
 * Runs an effect's particle systems by phase. ResetZyl must come first: it collects the systems on
 * its first call, rewinds them and measures the delays that ActivateZyl then uses to start Loop
 * and, in a one-shot effect, Out. DeactivateZyl ends the effect by hand and TriggerZyl replays the
 * extra phases. All of them walk the same member list through ForEachSystem.
 */
#include "presentation/effects/zyl_state.h"

#include <algorithm>

#include "host/base/type.h"

namespace {

using host::Children;
using host::ParticleSystem;

void Replay(ParticleSystem& system) {
  system.Rewind(Children::Skip);
  system.Play();
}

}  // namespace

void ZylState::StateObject::Describe(host::Type<StateObject>& type) {
  type.Authored("State", &StateObject::State);
  type.Authored("AllObject", &StateObject::AllObject);
}

void ZylState::Describe(host::Type<ZylState>& type) { type.Authored("AllStates", &ZylState::AllStates); }

void ZylState::ResetZyl(bool oneShot) {
  _isOneShot = oneShot;
  if (!std::exchange(_isCached, true)) CacheSystems();
  ForEachSystem([this](ZylStateType state, ParticleSystem& system) {
    system.Rewind(Children::Skip);
    system.play_on_awake = state == ZylStateType::In;
    if (state == ZylStateType::In) {
      // The longest In system decides: one of 1 s with a start delay of 0.5 s and one of 2 s
      // without give a Loop delay of 2 s.
      _loopDelay = std::max(_loopDelay, system.duration + system.start_delay);
    } else if (state == ZylStateType::Loop) {
      _outDelay = std::max(_outDelay, system.duration);
    } else {
      system.looping = false;
    }
  });
}

void ZylState::ActivateZyl() {
  ForEachSystem([this](ZylStateType state, ParticleSystem& system) {
    if (state == ZylStateType::Loop) {
      system.start_delay = _loopDelay;
      // Equal means that the system loops in a one-shot effect or doesn't in a lasting one, so the
      // flag is flipped, for its children too.
      if (system.looping == _isOneShot) {
        system.ForEach(Children::Include, [this](ParticleSystem& each) { each.looping = !_isOneShot; });
      }
    } else if (state == ZylStateType::Out && _isOneShot) {
      // With a Loop delay of 2 s and a Loop cycle of 3 s, Out starts after 5 s.
      system.start_delay = _loopDelay + _outDelay;
    } else if (state != ZylStateType::In) {
      // Tick and the triggers wait for TriggerZyl, and Out of a lasting effect waits for
      // DeactivateZyl.
      return;
    }
    system.Play();
  });
}

float ZylState::DeactivateZyl() {
  float longest = 0;
  ForEachSystem([&](ZylStateType state, ParticleSystem& system) {
    if (state == ZylStateType::Loop) system.Stop();
    if (state != ZylStateType::Out) return;
    longest = std::max(longest, system.duration);
    Replay(system);
  });
  // An Out of 1.5 s gives 4 s; without an Out system the result is still 2.5 s.
  return longest + kFadeSeconds;
}

void ZylState::TriggerZyl(ZylStateType targetState) {
  // Relies on the order of the enum, in which None, In, Loop and Out come before Tick.
  if (targetState < ZylStateType::Tick) return;
  ForEachSystem([&](ZylStateType state, ParticleSystem& system) {
    if (state == targetState) Replay(system);
  });
}

void ZylState::CacheSystems() {
  for (const StateObject& group : AllStates) {
    for (const host::Ref<host::SceneObject>& object : group.AllObject) {
      if (object) _members.push_back({group.State, object->GetComponent<ParticleSystem>()});
    }
  }
}

void ZylState::ForEachSystem(host::FunctionRef<void(ZylStateType, ParticleSystem&)> visit) const {
  for (const Member& member : _members) {
    // Empty for an object that has no particle system, since CacheSystems adds it all the same.
    if (member.system) visit(member.state, *member.system);
  }
}

void ZylSoundTrigger::Describe(host::Type<ZylSoundTrigger>& type) {
  type.Authored("AllSoundEvent", &ZylSoundTrigger::AllSoundEvent);
}
