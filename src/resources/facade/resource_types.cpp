/*
 * Publishes the resource facade, its asset banks and its tasks to the script host.
 * RegisterResourceTypes enters each type into the registry under a fixed string name, and
 * LoadManager::Describe lists what a script can reach on the facade, passing one type object
 * through three helpers for requests, pools and persistence. Most entries bind a member directly.
 * A lambda stands between where a script may leave an argument out, and it fills the gap before
 * calling the same member. Nothing here loads an asset or holds state.
 */
#include "resources/facade/resource_types.h"

#include "host/base/type.h"
#include "resources/facade/load_manager.h"
#include "resources/facade/warm_up_svc_task.h"
#include "resources/pools/asset_ref_manager.h"
#include "resources/pools/module_asset_ref_manager.h"
#include "resources/scenes/scene_tasks.h"
#include "resources/tasks/load_task_types.h"

namespace ZephonEngine {
namespace {

using Self = LoadManager;
/// A flag or a number that a script may leave off the end.
using Flag = std::optional<bool>;
using Number = std::optional<int>;

void DescribeRequests(host::Type<Self>& type) {
  // The last two arguments are optional here because the member itself requires both. A script
  // that passes just names, finish and progress reaches it with priority 0 and id 0.
  type.Method("AddPoolTemplateLua", [](Self& self, Self::Names names, host::ScriptFunction finish,
                                       host::ScriptFunction progress, Number priority, Number id) {
    self.AddPoolTemplateLua(std::move(names), std::move(finish), std::move(progress), priority.value_or(0),
                            id.value_or(0));
  });
  // Two members share this name, so a plain address would be ambiguous, and Overload picks one by
  // its parameter list. The header's default arguments are not part of a member pointer and do not
  // come along.
  type.Method("AddPoolTemplate", host::Overload<Self::Names, EngineEventHandler, EngineEventHandler, LoadPriority, int>(
                                     &Self::AddPoolTemplate));
  type.Method("AddPoolTemplate", host::Overload<std::shared_ptr<LoadTemplateData>>(&Self::AddPoolTemplate));
  type.Method("LoadScenesAsyncAdditive", &Self::LoadScenesAsyncAdditive);
  type.Method("LoadScenesAsyncAdditiveLua", &Self::LoadScenesAsyncAdditiveLua);
  type.Method("UnLoadScenesAsyncAdditiveLua", &Self::UnLoadScenesAsyncAdditiveLua);
  type.Property("SVCBankName", &Self::SVCBankName);
  type.Method("LoadAndWarmupSVC", &Self::LoadAndWarmupSVC);
  type.Method("WarmUpSVC", &Self::WarmUpSVC);
  // An absent flag means false, so a restart has to be asked for explicitly.
  type.Method("CheckPersistentDataPathFiles", [](Self& self, host::ScriptFunction finish, Flag needReStart) {
    self.CheckPersistentDataPathFiles(std::move(finish), needReStart.value_or(false));
  });
  type.Method("DeleteAllPersistentDataPathFiles", &Self::DeleteAllPersistentDataPathFiles);
}

void DescribePools(host::Type<Self>& type) {
  type.Method("GetGameObject", &Self::GetGameObject);
  // A member pointer would lose the header's default for `destroy`, so the lambda restores it: a
  // script that passes the object alone gets false.
  type.Method("ReleaseGameObject", [](Self& self, host::Ref<host::SceneObject> object, Flag destroy) {
    self.ReleaseGameObject(std::move(object), destroy.value_or(false));
  });
  type.Method("ContainsGameObject", &Self::ContainsGameObject);
  type.Method("GetMaterial", &Self::GetMaterial);
  // A template has no address until its type is chosen. Scripts get the instance for host::Object,
  // not the C++ default type, so the pointer they receive is of the general base. GetZylConfig
  // below is bound in the same way.
  type.Method("GetScenarioScript", &Self::GetScenarioScript<host::Object>);
  type.Method("GetScriptableObject", &Self::GetScriptableObject);
  type.Method("GetZylConfig", &Self::GetZylConfig<host::Object>);
  type.Method("GetFont", &Self::GetFont);
  type.Method("GetSprite", &Self::GetSprite);
  type.Method("GetUnitOverrideAnimator", &Self::GetUnitOverrideAnimator);
  type.Method("GetUnitAnimator", &Self::GetUnitAnimator);
  type.Method("GetUnitAnimation", &Self::GetUnitAnimation);
  type.Method("GetShader", &Self::GetShader);
  type.Method("AddSpriteBank", &Self::AddSpriteBank);
  type.Method("ReleaseSprite", &Self::ReleaseSprite);
  type.Method("ContainsSVCBank", &Self::ContainsSVCBank);
  type.Method("ContainsSVC", &Self::ContainsSVC);
  type.Method("GetShaderVariantBank", &Self::GetShaderVariantBank);
  type.Method("GetShaderVariant", &Self::GetShaderVariant);
}

void DescribePersistence(host::Type<Self>& type) {
  using Name = std::optional<std::string>;
  // These two accept a missing name and turn it into an empty one, since a string view cannot be
  // made from an absent value. The set and unset entries below have no such step.
  type.Method("IsPersistent", [](Self& self, Name name) { return self.IsPersistent(name.value_or("")); });
  type.Method("ReleaseAssetProxyByName",
              [](Self& self, Name name) { self.ReleaseAssetProxyByName(name.value_or("")); });
  type.Method("SetPersistentAsset", &Self::SetPersistentAsset);
  type.Method("UnsetPersistentAsset", &Self::UnsetPersistentAsset);
  type.Method("SetPersistentAssets", &Self::SetPersistentAssets);
  type.Method("UnsetPersistentAssets", &Self::UnsetPersistentAssets);
  type.Method("SetPersistentBundles", &Self::SetPersistentBundles);
  type.Method("UnsetPersistentBundles", &Self::UnsetPersistentBundles);
  type.Method("SetPersistentBundlesByAssets", &Self::SetPersistentBundlesByAssets);
  type.Method("LoadPersistentBundles", &Self::LoadPersistentBundles);
}

}  // namespace

void LoadManager::Describe(host::Type<LoadManager>& type) {
  // Bound to the getter that may make the facade. Existing(), which never makes it, is not
  // published in this table.
  type.StaticProperty("Instance", &Instance);
  type.Static("Initialize", &Initialize);
  type.Static("Destroy", &Destroy);
  type.Method("ClearAll", &Self::ClearAll);
  type.Method("ClearByMemoryWarning", &Self::ClearByMemoryWarning);
  // Without the flag `destroy` is false, so the unloading described in the header happens only
  // when a script passes true.
  type.Method("ClearFonts", [](Self& self, Flag destroy) { self.ClearFonts(destroy.value_or(false)); });
  DescribeRequests(type);
  DescribePools(type);
  DescribePersistence(type);
}

void RegisterResourceTypes(host::TypeRegistry& types) {
  RegisterLoadTaskTypes(types);
  types.Add<FontBank, host::DataAsset>("FontBank");
  types.Add<SpriteBank, host::DataAsset>("SpriteBank");
  types.Add<ShaderVariantBank, host::DataAsset>("ShaderVariantBank");
  // Handlers receive the task itself as sender, so Process has to be readable from it. A
  // WarmUpSVCTask with 3 of 10 collections done gives 0.3.
  types.Add<LoadScenesTask, host::Object>("ZephonEngine.LoadScenesTask").Property("Process", &LoadScenesTask::Process);
  types.Add<WarmUpSVCTask, host::Object>("ZephonEngine.WarmUpSVCTask").Property("Process", &WarmUpSVCTask::Process);
  types.Add<AssetRefManager, host::Object>("ZephonEngine.AssetRefManager");
  types.Add<ModuleAssetRefManager, host::Object>("ZephonEngine.ModuleAssetRefManager");
  types.Add<LoadManager, host::Object>("ZephonEngine.LoadManager");
}

}  // namespace ZephonEngine
