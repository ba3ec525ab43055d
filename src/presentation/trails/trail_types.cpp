/*
 * Registers the trail component with the host's type registry, under its class name.
 */
#include "presentation/trails/trail_types.h"

#include "host/base/type.h"
#include "presentation/trails/smoothed_trail_renderer.h"

void RegisterTrailTypes(host::TypeRegistry& types) {
  types.Add<SmoothedTrailRenderer, host::Component>("SmoothedTrailRenderer");
}
