/*
 * Registers the engine settings as a static type and the platform settings as an object type in
 * the host's type registry.
 */
#include "engine/config/config_types.h"

#include "engine/config/engine_config.h"
#include "engine/config/platform_defines.h"
#include "host/base/type.h"

namespace ZephonEngine {

void RegisterConfigTypes(host::TypeRegistry& types) {
  types.AddStatic<EngineConfig>("ZephonEngine.EngineConfig");
  types.Add<PlatformDefines, host::Object>("PlatformDefines");
}

}  // namespace ZephonEngine
