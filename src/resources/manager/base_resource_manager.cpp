/*
 * Keeps the indices and caches that every resource manager shares, and leaves the actual loading
 * to the derived class. The setters replace a null index with an empty one, and the list and
 * single-item forms forward to the virtual methods. The meta table cache is made on request by the
 * derived class, and at most one exists at a time.
 */
#include "resources/manager/base_resource_manager.h"

namespace ZephonEngine {
namespace {

template <class Index>
std::shared_ptr<const Index> OrEmpty(std::shared_ptr<const Index> index) {
  // Lets readers of the three indices dereference them without a null check.
  return index ? std::move(index) : std::make_shared<Index>();
}

}  // namespace

// The asset cache is built from the member, not the parameter, which has been moved from by then.
// This relies on m_BundleCache being declared first.
BaseResourceManager::BaseResourceManager(std::shared_ptr<BundleCache> bundleCache)
    : m_BundleCache(std::move(bundleCache)), m_AssetCache(std::make_shared<AssetCache>(m_BundleCache)) {
  SetResIndices(nullptr);
  SetLuaIndices(nullptr);
  SetLocalizationLuaIndices(nullptr);
}

void BaseResourceManager::SetResIndices(std::shared_ptr<const ResBundleIndices> indices) {
  m_ResBundleIndices = OrEmpty(std::move(indices));
  // The asset cache has to be told of each change, or it would go on with the previous index.
  m_AssetCache->SetIndices(m_ResBundleIndices);
}

void BaseResourceManager::SetLuaIndices(std::shared_ptr<const LuaFileIndices> indices) {
  m_luaFileIndices = OrEmpty(std::move(indices));
}

void BaseResourceManager::SetLocalizationLuaIndices(std::shared_ptr<const LuaFileIndices> indices) {
  m_localizationLuaFileIndices = OrEmpty(std::move(indices));
}

void BaseResourceManager::SetBundlesPersist(const Names& bundleNames, bool includeDependencies) {
  for (const std::string& name : bundleNames) SetBundlePersist(name, includeDependencies);
}

void BaseResourceManager::UnsetBundlesPersist(const Names& bundleNames, bool includeDependencies) {
  for (const std::string& name : bundleNames) UnsetBundlePersist(name, includeDependencies);
}

void BaseResourceManager::CreateMetaTableCache(const std::string& metaBundleName, const std::string& metaFilePath,
                                               const std::string& relativePathInBundle) {
  // The first cache stays in force, and the new arguments are dropped.
  if (m_MetaTableCache) return host::SharedLog::Error("Create MetaTable File Cache Repeat");
  m_MetaTableCache = NewMetaTableCache(metaBundleName, metaFilePath, relativePathInBundle);
}

void BaseResourceManager::CloseMetaTableCache() {
  // The member is emptied before Close runs, so a second call does nothing and GetMetaTable
  // already returns none. The cache itself is destroyed at the end of this statement.
  if (m_MetaTableCache) std::exchange(m_MetaTableCache, nullptr)->Close();
}

std::optional<std::string> BaseResourceManager::GetMetaTable(const std::string& name) {
  return m_MetaTableCache ? m_MetaTableCache->LoadFileDefault(name) : std::nullopt;
}

void BaseResourceManager::LoadSingleBundle(const std::string& name, EngineEventHandler finishCallback,
                                           EngineEventHandler processCallback, bool includeDeps) {
  LoadBundles({name}, std::move(finishCallback), std::move(processCallback), includeDeps);
}

}  // namespace ZephonEngine
