/*
 * Enters the window's component in the type registry under its dotted name.
 */
#include "update/window/window_types.h"

#include "host/base/type.h"
#include "update/window/game_update_view.h"

void RegisterUpdateWindowTypes(host::TypeRegistry& types) {
  types.Add<com::quorra::gameupdate::GameUpdateView, host::Component>("com.quorra.gameupdate.GameUpdateView");
}
