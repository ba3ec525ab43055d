/*
 * Makes the `GameMain` component known to the host's type registry.
 */
#include "engine/startup/startup_types.h"

#include "engine/startup/game_main.h"
#include "host/base/type.h"

void RegisterStartupTypes(host::TypeRegistry& types) { types.Add<GameMain, host::Component>("GameMain"); }
