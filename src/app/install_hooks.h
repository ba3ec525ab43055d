#pragma once

namespace app {

/// Gives the lower layers their ways up: the engine root's managers, and the restart.
void InstallHooks();

}  // namespace app
