/*
 * Registers the scene classes with their bases, the application's static members and the load
 * modes, each under the Host-prefixed name by which the registry knows it.
 */
#include "host/scene/scene_types.h"

#include "host/base/type.h"
#include "host/scene/application.h"
#include "host/scene/scene.h"
#include "host/scene/scene_object.h"

namespace host {

void RegisterSceneTypes(TypeRegistry& types) {
  types.Add<SceneObject, Object>("Host.SceneObject");
  types.Add<Component, Object>("Host.Component");
  types.Add<Transform, Component>("Host.Transform");
  types.AddStatic<Application>("Host.Application");
  types.AddEnum<LoadMode>("Host.LoadMode", {{"Single", LoadMode::Single}, {"Additive", LoadMode::Additive}});
}

}  // namespace host
