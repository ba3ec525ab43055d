/*
 * Fills the hook tables of the engine and of the file operations with functions that build the
 * managers or pass a request on to them, which leaves the choice of concrete classes here.
 * RunClient calls it before it loads the boot scene.
 */
#include "app/install_hooks.h"

#include "engine/root/engine_system.h"
#include "resources/facade/load_manager.h"
#include "resources/manager/dev_resource_manager.h"
#include "resources/manager/resource_manager.h"
#include "startup/restart.h"
#include "update/file_manager/file_manager.h"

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
  hooks.make_file_manager = [] { return std::make_shared<FileManager>(); };

  FileOperationHooks& operations = FileOperationHooks::Current();
  operations.check_files = [](EngineEventHandler on_finish, bool restart) {
    // The file manager is looked up when the hook is called, so it need not exist yet when the
    // hook is installed.
    EngineSystem::Current().FileManager().StartCheckPersistentDataPathFiles(std::move(on_finish), restart);
  };
  operations.delete_all_files = [](EngineEventHandler on_finish, bool restart) {
    EngineSystem::Current().FileManager().StartDeleteAllPersistentDataPathFiles(std::move(on_finish), restart);
  };
  InstallRestart();
}

}  // namespace app
