#pragma once

#include <map>
#include <string>

#include "host/audio/sound_id.h"
#include "host/scene/component.h"

// The sound engine's components. Main thread only.
namespace host {

/// What the sound engine knows of an object that makes sounds. The engine adds one where it needs it.
class SoundEmitter final : public Component {
 public:
  /// The value of each switch group that has been set.
  std::map<SoundId, SoundId> switches;
  /// Of its output to the listener.
  float volume = 1;
};

/// Posts its event on its first frame, and stops it when it is destroyed.
class AmbientSound final : public Component {
 public:
  static void Describe(Type<AmbientSound>& type);

  std::string event;

 private:
  void Start() override;
  void OnDestroy() override;

  std::uint32_t playing_id_ = 0;
};

/// Starts the sound engine when it wakes. The engine then runs for the rest of the process.
class SoundEngineStarter final : public Component {
 private:
  void Awake() override;
};

}  // namespace host
