#include "app/install_hooks.h"

#include "engine/root/engine_hooks.h"
#include "resources/manager/dev_resource_manager.h"
#include "resources/manager/resource_manager.h"

namespace app {
namespace {

using namespace ZephonEngine;

OwnedManager<BaseResourceManager> MakeResourceManager(bool develop_mode) {
  if (develop_mode) return std::make_shared<DevResourceManager>();
  return std::make_shared<ResourceManager>();
}

}  // namespace

void InstallHooks() {
  EngineHooks& hooks = EngineHooks::Current();
  hooks.make_resource_manager = MakeResourceManager;
}

}  // namespace app
