#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/audio/sound_id.h"
#include "host/scene/scene_object.h"

namespace host {

enum class SoundResult { Success = 1, Fail = 2, NotInitialized = 3 };

/// The bookkeeping of a sound engine: what plays on which object, the switches, states, volumes and banks. Nothing is
/// heard and no bank is read, so every sound lasts `kSoundSeconds`. Main thread only.
class SoundEngine {
 public:
  using PlayingId = std::uint32_t;

  static constexpr PlayingId kNoSound = 0;
  static constexpr double kSoundSeconds = 2;

  struct Sound {
    PlayingId id;
    SoundId event;
    Ref<SceneObject> emitter;
    double start_time;
  };

  static SoundEngine& Current();

  /// Until this is called, posting and setting fail.
  void Initialize() { initialized_ = true; }
  bool IsInitialized() const { return initialized_; }

  /// `kNoSound` for an empty name or a missing emitter.
  PlayingId PostEvent(std::string_view event, SceneObject* emitter);
  /// Seconds into the sound; none once it has ended or been stopped.
  std::optional<double> PlayPosition(PlayingId id) const;
  void Stop(PlayingId id);
  void StopAll() { sounds_.clear(); }
  /// Oldest first.
  std::vector<Sound> Playing() const;

  // Switches and volumes are kept on the object's `SoundEmitter`.
  SoundResult SetSwitch(SoundId group, SoundId value, SceneObject* emitter);
  SoundResult SetSwitch(std::string_view group, std::string_view value, SceneObject* emitter) {
    return SetSwitch(SoundIdOf(group), SoundIdOf(value), emitter);
  }
  SoundResult SetOutputVolume(SceneObject* emitter, const SceneObject* listener, float volume);

  SoundResult SetState(SoundId group, SoundId state);
  /// 0 for a group that has not been set.
  SoundId State(SoundId group) const;

  /// Loads are counted: a bank stays until each has been matched by an unload. It is in from the next frame on.
  void LoadBankAsync(std::string_view name);
  void UnloadBank(std::string_view name);
  bool IsBankLoaded(std::string_view name) const;
  /// Those that are loaded or on their way.
  int BankCount() const { return static_cast<int>(banks_.size()); }

 private:
  struct Bank {
    int loads = 0;
    int requested_frame = 0;
  };

  static bool HasEnded(const Sound& sound);
  SoundResult CheckEmitter(const SceneObject* emitter) const;

  bool initialized_ = false;
  PlayingId last_id_ = kNoSound;
  /// In posting order, and so by id and by end.
  std::vector<Sound> sounds_;
  std::map<SoundId, SoundId> states_;
  std::map<SoundId, Bank> banks_;
};

}  // namespace host
