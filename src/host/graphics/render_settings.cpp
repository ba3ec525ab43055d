/*
 * Fetches the settings from the world by reference, so callers change them in place.
 */
#include "host/graphics/render_settings.h"

#include "host/base/world.h"

namespace host {

RenderSettings& RenderSettings::Current() { return World::Get<RenderSettings>(); }

}  // namespace host
