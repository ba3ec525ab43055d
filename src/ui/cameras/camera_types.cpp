/*
 * Enters the camera registry and the components that work with a camera into the type registry,
 * each with its base type and the name it goes by.
 */
#include "ui/cameras/camera_types.h"

#include "host/base/type.h"
#include "ui/cameras/camera_manager.h"
#include "ui/cameras/character_anchor.h"
#include "ui/cameras/followers.h"

void RegisterCameraTypes(host::TypeRegistry& types) {
  types.Add<CameraManager, host::Object>("CameraManager");
  types.Add<FollowTarget, host::Component>("FollowTarget");
  types.Add<HealthBarRotation, host::Component>("HealthBarRotation");
  types.Add<LookAtCamera, host::Component>("LookAtCamera");
  types.Add<CharacterAnchor, host::Component>("CharacterAnchor");
}
