#pragma once

#include <string>
#include <string_view>

#include "host/audio/sound_emitter.h"

// Components that make sounds without script code. Main thread only.
namespace SoundUtility {

/// Posts one event from its object: on request, when enabled or when disabled.
class SoundEvent final : public host::Component {
 public:
  static void Describe(host::Type<SoundEvent>& type);

  host::SoundEmitter* Emitter() const { return _emitter.Get(); }
  void SendSoundEvent() const;

  std::string EventName;
  bool TriggeredOnEnable = false;
  bool TriggeredOnDisable = false;

 private:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  host::Ref<host::SoundEmitter> _emitter;
};

/// Posts a weapon's hit, after telling the sound engine what it hit.
class SoundWeapon final : public host::Component {
 public:
  static void Describe(host::Type<SoundWeapon>& type);

  void SendSoundEvent(std::string_view target) const;

 private:
  void Awake() override;

  host::Ref<host::SoundEmitter> _emitter;
};

/// Sets a switch on an emitter each time it is enabled.
class SoundSwitch final : public host::Component {
 public:
  static void Describe(host::Type<SoundSwitch>& type);

  void Init(host::Ref<host::SoundEmitter> emitter, std::string switchGroup, std::string switchValue);

 private:
  void OnEnable() override;

  host::Ref<host::SoundEmitter> _emitter;
  std::string _switchGroup;
  std::string _switchValue;
};

/// Posts the sounds that a unit's clips and effects name, unless the player has closed the click sounds.
class SoundAnimationEventPlayer final : public host::Component {
 public:
  static void Describe(host::Type<SoundAnimationEventPlayer>& type);

  /// `name` is the event's text parameter.
  void OnSoundEvent(std::string_view name) const;
};

}  // namespace SoundUtility

/// Keeps a sound bank loaded for as long as it lives.
class CinematicLoadBank final : public host::Component {
 public:
  static void Describe(host::Type<CinematicLoadBank>& type);

  std::string bankName;

 private:
  void Awake() override;
  void OnDestroy() override;
};
