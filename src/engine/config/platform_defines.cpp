/*
 * Makes the platform settings available to scripts through one shared instance, which the host's
 * World holds and the static Instance property hands out.
 */
#include "engine/config/platform_defines.h"

#include "host/base/type.h"
#include "host/base/world.h"

void PlatformDefines::Describe(host::Type<PlatformDefines>& type) {
  type.StaticProperty("Instance", &PlatformDefines::Instance);
  type.Method("Init", &PlatformDefines::Init);
  type.Property("Platform", &PlatformDefines::Platform);
  type.Field("platform", &PlatformDefines::platform);
  type.Field("isDevelopment", &PlatformDefines::isDevelopment);
}

PlatformDefines& PlatformDefines::Instance() { return host::World::Get<PlatformDefines>(); }
