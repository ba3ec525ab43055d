/*
 * Starts a bare engine on an object named like the game's own, without the launcher, and takes it
 * down again for the tests.
 */
#include "support/engine_test.h"

#include "engine/config/engine_config.h"

namespace test {
namespace {

constexpr const char* kHostName = "GameMain";

class EngineHost final : public host::Component {};

}  // namespace

ZephonEngine::EngineSystem& StartEngine(bool develop_mode) {
  host::SceneObject& object = host::SceneObject::Create(kHostName);
  const auto root = std::make_shared<ZephonEngine::EngineSystem>();
  // The local pointer ends with this function; callers reach the engine through Current.
  root->Init(&object.AddComponent<EngineHost>(), develop_mode, nullptr);
  root->SetRelativePath(develop_mode ? "Corvane" : "Android");
  root->SetRelativeAssetPath(ZephonEngine::EngineConfig::Assets_Prefix);
  root->AddPersistObject(&object);
  return ZephonEngine::EngineSystem::Current();
}

void StopEngine() {
  // A restart may have destroyed the object already.
  if (host::SceneObject* object = host::SceneObject::Find(kHostName)) object->DestroyNow();
  ZephonEngine::EngineSystem::Destroy();
}

}  // namespace test
