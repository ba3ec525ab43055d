#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "host/base/world.h"
#include "host/script/script_handles.h"
#include "resources/pools/asset_pool.h"
#include "resources/pools/game_object_pool.h"
#include "resources/tasks/load_template_data.h"

namespace ZephonEngine {

/// How the facade reaches the file manager, which lies above it. The app installs these once. Main thread only.
struct FileOperationHooks {
  using Operation = std::function<void(EngineEventHandler onFinish, bool needReStart)>;

  static FileOperationHooks& Current() { return host::World::Get<FileOperationHooks>(); }

  Operation check_files;
  Operation delete_all_files;
};

/// The one door through which scripts and the rest of the core get assets by name: it asks the resource manager for
/// them, files them in the two pools and hands them out from there. A restart destroys it. Main thread only.
class LoadManager final : public host::Object {
 public:
  using Names = std::vector<std::string>;

  static void Describe(host::Type<LoadManager>& type);

  /// Makes both pools, so that the scene-object pool finds its roots now.
  LoadManager();

  /// Throws `std::logic_error` when it would have to be made without an engine root.
  static LoadManager& Instance();
  /// Null between a restart and the next start: for teardown code, which must not bring it back.
  static LoadManager* Existing() { return host::World::Find<LoadManager>(); }
  static void Initialize();
  /// Cancels every request, empties both pools and forgets all three.
  static void Destroy();

  /// Loads what is not yet pooled. `onProgress` gets the `LoadAssetTask` after each asset, and `onFinish` the facade:
  /// inside this call when nothing is missing, never when the request is cancelled, and also when assets fail. A high
  /// request counts its names into the current module.
  void AddPoolTemplate(Names assetNames, EngineEventHandler onFinish = {}, EngineEventHandler onProgress = {},
                       LoadPriority priority = LoadPriority::Default, int uniqueTaskId = 0);
  /// This form leaves the modules alone.
  void AddPoolTemplate(std::shared_ptr<LoadTemplateData> data);
  /// `progress` gets a number from 0 to 1.
  void AddPoolTemplateLua(Names assetNames, host::ScriptFunction finish, host::ScriptFunction progress, int priority,
                          int uniqueTaskId);

  // Templates: see `GameObjectPool`.
  host::SceneObject* GetGameObject(std::string_view assetName, host::Transform* parent = nullptr) {
    return GameObjectPool::Instance().Get(assetName, parent);
  }
  void ReleaseGameObject(host::Ref<host::SceneObject> object, bool destroy = false) {
    GameObjectPool::Instance().Release(object.Get(), destroy);
  }
  bool ContainsGameObject(std::string_view assetName) const { return GameObjectPool::Instance().Exists(assetName); }

  // Other assets: see `AssetPool`.
  auto GetMaterial(std::string_view name) const { return AssetPool::Instance().GetMaterial(name); }
  auto GetScriptableObject(std::string_view name) const { return AssetPool::Instance().GetScriptableObject(name); }
  auto GetFont(std::string_view name) const { return AssetPool::Instance().GetFont(name); }
  auto GetSprite(std::string_view name) const { return AssetPool::Instance().GetSprite(name); }
  auto GetUnitOverrideAnimator(std::string_view name) const {
    return AssetPool::Instance().GetUnitOverrideAnimator(name);
  }
  auto GetUnitAnimator(std::string_view name) const { return AssetPool::Instance().GetUnitAnimator(name); }
  auto GetUnitAnimation(std::string_view name) const { return AssetPool::Instance().GetUnitAnimation(name); }
  auto GetShader(const std::string& shaderName) const { return AssetPool::GetShader(shaderName); }
  auto GetShaderVariantBank(std::string_view name) const { return AssetPool::Instance().GetShaderVariantBank(name); }
  auto GetShaderVariant(std::string_view name) const { return AssetPool::Instance().GetShaderVariant(name); }
  template <class T = Corvane::Cutscence::ScenarioScript>
  std::shared_ptr<T> GetScenarioScript(std::string_view name) const {
    return AssetPool::Instance().GetScenarioScript<T>(name);
  }
  template <class T = ZylConfig>
  std::shared_ptr<T> GetZylConfig(std::string_view name) const {
    return AssetPool::Instance().GetZylConfig<T>(name);
  }
  bool ContainsSVCBank(std::string_view name) const { return AssetPool::Instance().ContainsSVCBank(name); }
  bool ContainsSVC(std::string_view name) const { return AssetPool::Instance().ContainsSVC(name); }
  void AddSpriteBank(const std::string& assetName, std::shared_ptr<SpriteBank> bank) {
    AssetPool::Instance().AddSpriteBank(assetName, std::move(bank));
  }
  void ReleaseSprite(std::string_view name) { AssetPool::Instance().ReleaseSprite(name); }

  // A persistent asset survives the clears. Marks are counted, and an asset's marks also go to all it depends on.
  bool IsPersistent(std::string_view assetName) const;
  void SetPersistentAsset(std::string_view assetName);
  void UnsetPersistentAsset(std::string_view assetName);
  void SetPersistentAssets(const Names& assetNames);
  void UnsetPersistentAssets(const Names& assetNames);

  // A persistent bundle stays open once it has been opened. Only the third of these covers dependences.
  void SetPersistentBundles(const Names& bundleNames);
  void UnsetPersistentBundles(const Names& bundleNames);
  void SetPersistentBundlesByAssets(const Names& assetNames);
  /// Opens them, and marks those that did open. `progress` gets the `LoadBundleTask`.
  void LoadPersistentBundles(const Names& bundleNames, host::ScriptFunction finish, host::ScriptFunction progress);

  /// Unloads the bundle of a scene that has been loaded, when nothing else needs it. No count changes.
  void ReleaseAssetProxyByName(std::string_view assetName);

  /// Cancels the requests that are not permanent, destroys every instance, drops what is not persistent (fonts and
  /// shader variants aside) and forgets the modules.
  void ClearAll();
  /// Cancels the default requests, and drops what is not persistent, not in use and not needed by an open module.
  void ClearByMemoryWarning();
  /// With `destroy`, what nothing references is unloaded in the next frame.
  void ClearFonts(bool destroy);

  // Both handlers get the `LoadScenesTask`; a script's progress function gets a number from 0 to 1.
  void LoadScenesAsyncAdditive(Names sceneNames, EngineEventHandler onFinish, EngineEventHandler onProgress);
  void LoadScenesAsyncAdditiveLua(Names sceneNames, host::ScriptFunction finish, host::ScriptFunction progress);
  void UnLoadScenesAsyncAdditiveLua(Names sceneNames, host::ScriptFunction finish, host::ScriptFunction progress);

  std::string SVCBankName() const { return "Shader/ShaderVariantBank/ShaderVariantBank.asset"; }
  /// Pools the bank and its collections, then warms them up. Once per facade, and never in development mode.
  void LoadAndWarmupSVC();
  void WarmUpSVC(std::string bankName, EngineEventHandler handler);

  // The file manager's folder check and wipe. The wipe always ends in a restart.
  void CheckPersistentDataPathFiles(host::ScriptFunction finish, bool needReStart);
  void DeleteAllPersistentDataPathFiles(host::ScriptFunction finish);

 private:
  bool IsPooled(std::string_view assetName) const;
  void OnAssetDelivered(host::Object* sender);
  void OnSVCBankLoaded(double startTime);

  bool _isAlreadyLoadAndWarmupSVC = false;
};

}  // namespace ZephonEngine
