/*
 * Ties sounds to the life of components, keeping the posted id from `Start` for `OnDestroy`.
 */
#include "host/audio/sound_emitter.h"

#include "host/audio/sound_engine.h"
#include "host/base/type.h"

namespace host {

void AmbientSound::Describe(Type<AmbientSound>& type) { type.AuthoredField("event", &AmbientSound::event); }

void AmbientSound::Start() { playing_id_ = SoundEngine::Current().PostEvent(event, &Owner()); }

// The id is still 0, `kNoSound`, if `Start` never ran or the post failed, and then nothing is
// stopped.
void AmbientSound::OnDestroy() { SoundEngine::Current().Stop(playing_id_); }

void SoundEngineStarter::Awake() { SoundEngine::Current().Initialize(); }

}  // namespace host
