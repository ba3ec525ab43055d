/*
 * Registers GameMain as a component under the name "GameMain".
 */
#include "startup/startup_types.h"

#include "host/base/type.h"
#include "startup/game_main.h"

void RegisterStartupTypes(host::TypeRegistry& types) { types.Add<GameMain, host::Component>("GameMain"); }
