/*
 * Registers the sound classes with the host's type registry, each with its base class and a name.
 */
#include "presentation/sound/sound_types.h"

#include "host/base/type.h"
#include "presentation/sound/sound_components.h"
#include "presentation/sound/sound_manager.h"

void RegisterSoundTypes(host::TypeRegistry& types) {
  // The manager is registered as a plain object, while the types below are components that sit on
  // scene objects.
  types.Add<SoundManager, host::Object>("SoundManager");
  types.Add<SoundUtility::SoundEvent, host::Component>("SoundUtility.SoundEvent");
  types.Add<SoundUtility::SoundWeapon, host::Component>("SoundUtility.SoundWeapon");
  types.Add<SoundUtility::SoundSwitch, host::Component>("SoundUtility.SoundSwitch");
  types.Add<SoundUtility::SoundAnimationEventPlayer, host::Component>("SoundUtility.SoundAnimationEventPlayer");
  types.Add<CinematicLoadBank, host::Component>("CinematicLoadBank");
}
