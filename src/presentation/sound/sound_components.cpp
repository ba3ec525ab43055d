/*
 * Connects scene objects to the sound engine: components post events, set switches and load banks
 * when they wake, are enabled or disabled, or receive a message. Events go through SoundManager,
 * while switches and banks go straight to the engine. Posts and switches are tied to a scene
 * object, so a switch set on one object concerns the sounds of that object.
 */
#include "presentation/sound/sound_components.h"

#include "host/base/type.h"
#include "presentation/sound/sound_manager.h"

namespace {

host::SoundEngine& Engine() { return host::SoundEngine::Current(); }

}  // namespace

namespace SoundUtility {

void SoundEvent::Describe(host::Type<SoundEvent>& type) {
  type.Authored("EventName", &SoundEvent::EventName);
  type.Authored("TriggeredOnEnable", &SoundEvent::TriggeredOnEnable);
  type.Authored("TriggeredOnDisable", &SoundEvent::TriggeredOnDisable);
  type.Message("SendSoundEvent", &SoundEvent::SendSoundEvent);
}

void SoundEvent::SendSoundEvent() const {
  if (Engine().IsInitialized() && !EventName.empty()) SoundManager::Instance().PostEvent(EventName, Owner());
}

// Done on waking, so that the emitter is there before OnEnable may post the first event.
void SoundEvent::Awake() { _emitter = Owner().GetOrAddComponent<host::SoundEmitter>(); }

void SoundEvent::OnEnable() {
  if (TriggeredOnEnable) SendSoundEvent();
}

void SoundEvent::OnDisable() {
  if (TriggeredOnDisable) SendSoundEvent();
}

void SoundWeapon::Describe(host::Type<SoundWeapon>& type) {
  type.Message("SendSoundEvent", &SoundWeapon::SendSoundEvent);
}

void SoundWeapon::SendSoundEvent(std::string_view target) const {
  if (!Engine().IsInitialized()) return;
  // The switch is set before the event is posted, so that the hit sounds for this target. An empty
  // target leaves the switch at its last value.
  if (!target.empty()) Engine().SetSwitch("weaponTarget", target, &_emitter->Owner());
  SoundManager::Instance().PostEvent("weaponHit", _emitter->Owner());
}

void SoundWeapon::Awake() { _emitter = Owner().GetOrAddComponent<host::SoundEmitter>(); }

void SoundSwitch::Describe(host::Type<SoundSwitch>& type) {
  type.Authored("_emitter", &SoundSwitch::_emitter);
  type.Authored("_switchGroup", &SoundSwitch::_switchGroup);
  type.Authored("_switchValue", &SoundSwitch::_switchValue);
  type.Method("Init", &SoundSwitch::Init);
}

void SoundSwitch::Init(host::Ref<host::SoundEmitter> emitter, std::string switchGroup, std::string switchValue) {
  // Only stores the values. On a component that is already enabled they take effect the next time
  // it is enabled.
  _emitter = std::move(emitter);
  _switchGroup = std::move(switchGroup);
  _switchValue = std::move(switchValue);
}

void SoundSwitch::OnEnable() {
  if (!Engine().IsInitialized() || _switchGroup.empty() || _switchValue.empty() || !_emitter) return;
  Engine().SetSwitch(_switchGroup, _switchValue, &_emitter->Owner());
}

void SoundAnimationEventPlayer::Describe(host::Type<SoundAnimationEventPlayer>& type) {
  type.Message("OnSoundEvent", &SoundAnimationEventPlayer::OnSoundEvent);
}

void SoundAnimationEventPlayer::OnSoundEvent(std::string_view name) const {
  // Both names are matched exactly and play the common hit sound instead; any other name passes
  // through unchanged.
  if (name == "Play_SFX_Sword_Critical_Impact" || name == "Play_SFX_Sword_Whoosh") name = "Play_SFX_Hit_Impact";
  SoundManager& sounds = SoundManager::Instance();
  if (!sounds.IsCloseTheClickSound()) sounds.PostEvent(name, Owner());
}

}  // namespace SoundUtility

void CinematicLoadBank::Describe(host::Type<CinematicLoadBank>& type) {
  type.Authored("bankName", &CinematicLoadBank::bankName);
}

// The load is asynchronous, so the bank may not be ready when this returns. OnDestroy unloads by
// the same field, so bankName must not change in between.
void CinematicLoadBank::Awake() { Engine().LoadBankAsync(bankName); }

void CinematicLoadBank::OnDestroy() { Engine().UnloadBank(bankName); }
