#include "app/install_hooks.h"

#include "engine/root/engine_hooks.h"

namespace app {

void InstallHooks() { [[maybe_unused]] ZephonEngine::EngineHooks& hooks = ZephonEngine::EngineHooks::Current(); }

}  // namespace app
