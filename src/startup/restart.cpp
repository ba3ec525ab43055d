#include "startup/restart.h"

#include "engine/root/engine_hooks.h"
#include "engine/root/engine_system.h"
#include "host/assets/asset_library.h"
#include "host/assets/scene_loader.h"
#include "host/base/memory.h"
#include "localization/service/localization_system.h"
#include "platform/social/social_kit.h"
#include "platform/social/social_manager.h"
#include "presentation/sound/sound_manager.h"
#include "resources/facade/load_manager.h"
#include "ui/cameras/camera_manager.h"
#include "ui/restart/restart_bg.h"
#include "update/hot_fix/meta_expandition_system.h"

namespace {

using host::SceneObject;

host::Routine UnloadAssets() {
  co_yield host::NextFrame{};
  host::AssetLibrary::UnloadAllBundles(host::LoadedAssets::KeepUntilUnused);
  host::AssetLibrary::UnloadUnused();
  co_yield host::NextFrame{};
  // What the start-up built has been freed at the end of the last frame.
  host::CollectGarbage();
  const std::shared_ptr<const host::AsyncOperation> load =
      host::SceneLoader::LoadAsync(kBootScene, host::LoadMode::Single);
  co_yield load;
}

void TearDown() {
  SoundManager::Instance().StopAll();
  CameraManager::Destroy();
  for (SceneObject* object :
       {SceneObject::Find("EventSystem"), SceneObject::FindWithTag("UIRoot"), SceneObject::Find("GameMain")}) {
    if (object) object->Destroy();
  }
  if (RestartBG* cover = RestartBG::Instance()) cover->SetRestartBGActive(true);
  LocalizationSystem::Destroy();
  MetaExpanditionSystem::Destroy();
  ZephonEngine::LoadManager::Destroy();
  // A scene that the scripts ask for before the restart, or in the rest of its frame, would arrive before the boot
  // scene, and one that holds a `GameMain` would start the client a second time beside the restart's own.
  host::SceneLoader::DropPending();
  ZephonEngine::EngineSystem::Destroy();
}

}  // namespace

void InstallRestart() {
  ZephonEngine::EngineHooks::Current().restart_game = SocialManager::RestartGame;
  host::World::Get<SocialKit::Restart>().sequence = [underWay = host::RoutineHandle()](SocialKit& kit) mutable {
    // Asked for twice, the boot scene would load twice, and the second `GameMain` would run beside the first.
    if (underWay.IsRunning()) return;
    TearDown();
    underWay = kit.StartRoutine(UnloadAssets());
  };
}
