/*
 * Keeps a list of open modules, each with the asset names it needs, and a stack of openings whose
 * top normally names the current module. The openCounts of all modules add up to the size of the
 * stack: an accepted OpenModule raises both by one, and CloseModule lowers both by one. Asset
 * names go to the module the caller gives, or to the current one when that name is empty. Adding
 * to, releasing from, closing or querying a module that is not open only logs. Describe offers
 * these calls to scripts.
 */
#include "resources/pools/module_asset_ref_manager.h"

#include "engine/root/engine_system.h"
#include "host/base/type.h"
#include "host/script/script_handles.h"
#include "resources/manager/base_resource_manager.h"

namespace ZephonEngine {

using Names = ModuleAssetRefManager::Names;
using Entity = ModuleAssetRefManager::ModuleRefEntity;

Entity::ModuleRefEntity(std::string name, const Names& baseAssets) : assetName(std::move(name)) {
  for (const std::string& asset : baseAssets) baseAssetRefDic.Put({asset, 1});
}

// A name already in the base list only has its count raised there, so this never puts it in both
// lists. An unknown name goes in with 0 first, so a first call with 1 leaves it at 1.
void Entity::AddAssetRef(const std::string& name, int refCount) {
  Reference* reference = baseAssetRefDic.Find(name);
  if (!reference) reference = externalAssetRefDic.Find(name);
  if (!reference) reference = &externalAssetRefDic.Put({name, 0});
  reference->count += refCount;
}

bool Entity::ReleaseAsset(const std::string& name) {
  if (!externalAssetRefDic.Find(name)) return false;
  // The list is rebuilt without the name, which keeps the order of the rest: a, b, c without b
  // gives a, c. The check above spares this work when there is nothing to remove.
  for (const Reference& reference : std::exchange(externalAssetRefDic, {})) {
    if (reference.name != name) externalAssetRefDic.Put(reference);
  }
  return true;
}

Names Entity::RefAsset() const {
  Names names;
  for (const Reference& reference : baseAssetRefDic) names.push_back(reference.name);
  for (const Reference& reference : externalAssetRefDic) names.push_back(reference.name);
  return names;
}

std::string Entity::ToString() const {
  std::string text = fmt::format("moduleName:{};openCount{}\n", assetName, openCount);
  for (const auto& [name, count] : baseAssetRefDic)
    text += fmt::format("base assetName:{}, refCount:{}\n", name, count);
  for (const auto& [name, count] : externalAssetRefDic) {
    text += fmt::format("external assetName:{}, refCount:{}\n", name, count);
  }
  return text;
}

void ModuleAssetRefManager::Describe(host::Type<ModuleAssetRefManager>& type) {
  using Self = ModuleAssetRefManager;
  using Module = std::optional<std::string>;
  type.StaticProperty("Instance", &Instance);
  // Scripts may pass a table of asset names, which has no effect.
  type.Method("OpenModule", [](Self& self, const std::string& name, host::ScriptTable) { self.OpenModule(name); });
  type.Method("CloseModule", &Self::CloseModule);
  type.Method("GetModuleRefAsset", &Self::GetModuleRefAsset);
  type.Method("GetAllModuleRefAsset", &Self::GetAllModuleRefAsset);
  // A script may leave out the module name. It becomes the empty string, which OrCurrent turns
  // into the current module.
  type.Method("AddAssetRef",
              [](Self& self, const std::string& asset, Module name) { self.AddAssetRef(asset, name.value_or("")); });
  type.Method("AddMultiAssetRef",
              [](Self& self, const Names& assets, Module name) { self.AddMultiAssetRef(assets, name.value_or("")); });
  type.Method("ReleaseAssetRef", [](Self& self, const std::string& asset, Module name) {
    self.ReleaseAssetRef(asset, name.value_or(""));
  });
  type.Method("Release", &Self::Release);
  type.Method("LogSelf", &Self::LogSelf);
}

ModuleAssetRefManager& ModuleAssetRefManager::Instance() { return host::World::Get<ModuleAssetRefManager>(); }

void ModuleAssetRefManager::OpenModule(const std::string& moduleName) {
  // Only a repeat of the current module is turned away. Opening A, B, A counts each time: A then
  // has an openCount of 2 and must be closed twice before its names go.
  if (moduleName == curModelName) return host::SharedLog::Warning("open module repeat");
  curModelName = openModuleStack.emplace_back(moduleName);
  if (Entity* module = Find(moduleName)) {
    ++module->openCount;
  } else {
    moduleDic.emplace_back(moduleName);
  }
}

void ModuleAssetRefManager::CloseModule(const std::string& moduleName) {
  Entity* const module = Find(moduleName);
  if (!module) return host::SharedLog::Info("the module you want to close is not exit: {}", moduleName);
  --module->openCount;
  // Only the module just lowered can match, since the others stand at 1 or more.
  moduleDic.remove_if([](const Entity& entity) { return entity.openCount <= 0; });
  // The stack has one entry for each opening that is not yet closed, so it cannot be empty here.
  openModuleStack.pop_back();
  curModelName = openModuleStack.empty() ? "empty" : openModuleStack.back();
}

// The name is taken as given, without OrCurrent. No value means that the module is not open, while
// an open module without assets gives an empty list.
std::optional<Names> ModuleAssetRefManager::GetModuleRefAsset(const std::string& moduleName) const {
  const auto module = std::ranges::find(moduleDic, moduleName, &Entity::assetName);
  if (module != moduleDic.end()) return module->RefAsset();
  host::SharedLog::Info("the module you want to get ref asset is not exit: {}", moduleName);
  return std::nullopt;
}

Names ModuleAssetRefManager::GetAllModuleRefAsset() const {
  Names names;
  for (const Entity& module : moduleDic) std::ranges::move(module.RefAsset(), std::back_inserter(names));
  return names;
}

void ModuleAssetRefManager::AddMultiAssetRef(const Names& assetNames, const std::string& moduleName) {
  // The module is resolved once for the whole list. A name that occurs twice in the list is
  // counted twice.
  Entity* const module = Find(OrCurrent(moduleName));
  if (!module) {
    return host::SharedLog::Info("AddAssetRef failure, the module not exit: {},assetName:{}", OrCurrent(moduleName),
                                 host::Join(assetNames, ","));
  }
  for (const std::string& name : assetNames) module->AddAssetRef(name, 1);
}

void ModuleAssetRefManager::ReleaseAssetRef(const std::string& assetName, const std::string& moduleName) {
  Entity* const module = Find(OrCurrent(moduleName));
  if (!module) return host::SharedLog::Info("ReleaseAssetRef failure, the module not exit: {}", OrCurrent(moduleName));
  module->ReleaseAsset(assetName);
}

// The default module goes too and is not opened again here, so until the next OpenModule an asset
// added without a module name is only logged.
void ModuleAssetRefManager::Release() {
  moduleDic.clear();
  openModuleStack.clear();
  curModelName.clear();
}

void ModuleAssetRefManager::LogSelf() const {
  Names lines{"show asset ref info"};
  for (const Entity& module : moduleDic) lines.push_back(module.ToString());
  for (const std::string& line : lines) host::SharedLog::Info("{}", line);
}

bool ModuleAssetRefManager::CheckIsPersistantAsset(const std::string& assetName) {
  return EngineSystem::Current().ResourceManager().GetAssetCache().Persist(assetName);
}

// The pointer stays valid while other modules come and go, because a std::list does not move its
// elements. It ends when CloseModule or Release removes the module.
Entity* ModuleAssetRefManager::Find(const std::string& moduleName) {
  const auto module = std::ranges::find(moduleDic, moduleName, &Entity::assetName);
  return module == moduleDic.end() ? nullptr : &*module;
}

}  // namespace ZephonEngine
