/*
 * Registers the audio components and the result enum under the names by which the type registry
 * knows them.
 */
#include "host/audio/audio_types.h"

#include "host/audio/sound_emitter.h"
#include "host/audio/sound_engine.h"
#include "host/base/type.h"

namespace host {

void RegisterAudioTypes(TypeRegistry& types) {
  types.Add<SoundEmitter, Component>("Host.SoundEmitter");
  types.Add<AmbientSound, Component>("Host.AmbientSound");
  types.Add<SoundEngineStarter, Component>("Host.SoundEngineStarter");
  // The values are listed by hand, so a new enumerator has to be added here too.
  types.AddEnum<SoundResult>("Host.SoundResult", {{"Success", SoundResult::Success},
                                                  {"Fail", SoundResult::Fail},
                                                  {"NotInitialized", SoundResult::NotInitialized}});
}

}  // namespace host
