/*
 * Makes copies of loaded templates, parks those that are given back and hands them out again. Each
 * template has a Stock, shared by poolTemplateDic and by the entries of its instances in
 * goProxyDic, so it outlives its removal from the first map while instances remain. Add must come
 * before Get for a name. Release puts an instance's id on the free list, or forgets it once the
 * template is gone. Copying, parenting and activating can run callbacks that change the pool, so
 * Get and Release hold the stock and check again after such steps.
 */
#include "resources/pools/game_object_pool.h"

#include <algorithm>

#include "engine/root/engine_system.h"
#include "host/base/type_registry.h"
#include "resources/manager/base_resource_manager.h"

namespace ZephonEngine {
namespace {

constexpr const char* kPoolRootName = "GameObjectPool";
constexpr const char* kUIPoolRootName = "UIPoolObject";
constexpr int kUILayer = *host::LayerNamed(GameObjectPool::UI_Layer_Name);

}  // namespace

GameObjectProxy::GameObjectProxy(host::SceneObject& go, AssetProxy* proxy) : m_Go(go) {
  if (!proxy) throw std::invalid_argument("a pooled instance needs the handle of its template");
  AddAssetProxy(*proxy);
}

// Handles are compared by address, so an instance holds at most one count on each, however often
// it is added.
void GameObjectProxy::AddAssetProxy(AssetProxy& proxy) {
  if (std::ranges::find(m_ProxyList, &proxy, &Held<AssetProxy>::Get) == m_ProxyList.end())
    m_ProxyList.emplace_back(&proxy);
}

void GameObjectProxy::Release() {
  if (m_Go) m_Go->Destroy();
  m_Go = nullptr;
  m_ProxyList.clear();
}

GameObjectPool::GameObjectPool() : clothType(host::TypeRegistry::Current().Find("Host.Cloth")) {
  host::SceneObject* root = host::SceneObject::Find(kPoolRootName);
  if (!root) {
    root = &host::SceneObject::Create(kPoolRootName);
    root->KeepAcrossScenes();
  }
  poolRoot = root->GetTransform();
  if (const host::SceneObject* ui = host::SceneObject::FindWithTag(UI_Tag_Name)) {
    uiPoolRoot = ui->GetTransform().Find(kUIPoolRootName);
  }
}

GameObjectPool& GameObjectPool::Instance() { return host::World::Get<GameObjectPool>(); }

void GameObjectPool::Destroy() {
  GameObjectPool* const pool = host::World::Find<GameObjectPool>();
  if (!pool) return;
  pool->ClearAll();
  pool->ClearAllPersistent();
  host::World::Drop<GameObjectPool>();
}

void GameObjectPool::Add(const std::string& assetName, std::shared_ptr<host::SceneObject> original) {
  if (assetName.empty() || !original) throw std::invalid_argument("a pool template needs a name and an object");
  Held<AssetProxy> handle = EngineSystem::Current().ResourceManager().GetAssetCache().Hold(assetName);
  // Adding a name again swaps the template and the handle inside the existing stock. Its free list
  // and inUse count carry on, so copies of the earlier template can still be handed out.
  std::shared_ptr<Stock>& stock = poolTemplateDic[assetName];
  if (!stock) stock = std::make_shared<Stock>();
  stock->name = assetName;
  stock->original = std::move(original);
  stock->handle = std::move(handle);
}

host::SceneObject* GameObjectPool::Get(std::string_view assetName, host::Transform* parent) {
  if (parent && parent->Owner().IsTemplate()) throw std::invalid_argument("a template cannot be given children");
  const auto found = poolTemplateDic.find(assetName);
  if (found == poolTemplateDic.end()) {
    host::Log::Error("{}:not at pool", assetName);
    return nullptr;
  }
  // This copy keeps the stock alive if a callback drops the template during the steps below.
  const std::shared_ptr<Stock> stock = found->second;
  Pooled* const pooled = stock->free.empty() ? MakeInstance(stock) : TakeFree(*stock);
  if (!pooled) return nullptr;
  pooled->inUse = true;
  ++stock->inUse;

  // Held as a Ref because parenting may run callbacks that destroy the instance; it then reads as
  // null, and so does the result.
  const host::Ref<host::SceneObject> object = pooled->proxy.Go();
  Place(*object, parent);
  if (object) object->SetActive(true);
  return object.Get();
}

GameObjectPool::Pooled* GameObjectPool::TakeFree(Stock& stock) {
  const InstanceId id = stock.free.back();
  stock.free.pop_back();
  if (Pooled* pooled = Find(id); pooled && pooled->proxy.Go()) return pooled;
  Forget(id);
  return nullptr;
}

// The copy wakes inside `Instantiate`, and may destroy itself or clear the pool.
GameObjectPool::Pooled* GameObjectPool::MakeInstance(const std::shared_ptr<Stock>& stock) {
  // If the waking copy clears the pool, Drop empties stock->handle, but the new entry still needs
  // a handle for its proxy, so a count is held here. The temporary shared_ptr below keeps the
  // template alive in the same way.
  const Held<AssetProxy> handle(stock->handle.Get());
  host::SceneObject& object = std::shared_ptr(stock->original)->Instantiate();
  if (object.IsDestroyed()) return nullptr;
  object.SetName(stock->name);
  return &goProxyDic.emplace(object.InstanceId(), Pooled{{object, handle.Get()}, stock}).first->second;
}

void GameObjectPool::Place(host::SceneObject& object, host::Transform* parent) const {
  host::Transform& transform = object.GetTransform();
  transform.SetParent(parent ? parent : RootFor(transform.Root().Owner()), host::Keep::Local);
  if (!parent || !clothType) return;
  if (host::Component* cloth = object.GetComponent(*clothType)) cloth->SetEnabled(false);
}

host::Transform* GameObjectPool::RootFor(const host::SceneObject& object) const {
  return (object.Layer() == kUILayer ? uiPoolRoot : poolRoot).Get();
}

void GameObjectPool::Release(host::SceneObject* object, bool destroy) {
  if (!object || object->IsDestroyed()) return;
  const InstanceId id = object->InstanceId();
  Pooled* const pooled = Find(id);
  if (!pooled) return object->Destroy();
  const std::shared_ptr<Stock> stock = pooled->stock;
  if (!pooled->inUse || object->Name() != stock->name) return;

  // While its callbacks run it is neither in use nor free, so that they can neither give it back nor be handed it.
  pooled->inUse = false;
  host::Transform* const root = RootFor(*object);
  object->GetTransform().SetParent(root, host::Keep::Local);
  // One that is being destroyed with its screen cannot be moved, and must not be handed out again.
  const bool doomed = object->GetTransform().Parent() != root;
  if (!object->IsDestroyed()) object->SetActive(false);
  // A callback may have called ClearAll, which removes the entry and sets inUse to 0. Going on
  // would make it -1 and park the id of a destroyed instance.
  if (!Find(id)) return;

  --stock->inUse;
  doomed ? Forget(id) : stock->free.push_back(id);
  // With destroy set and three in use, the first two calls park theirs (3 to 2, 2 to 1) and the
  // third reaches 0 and drops the stock. Once the template is gone, each return drops at once,
  // which also forgets the id just parked.
  const bool template_is_gone = !stock->original;
  if (template_is_gone || (destroy && stock->inUse == 0)) Drop(*stock);
}

GameObjectProxy* GameObjectPool::GetGameObjectProxy(const host::SceneObject* object) {
  Pooled* const pooled = object ? Find(object->InstanceId()) : nullptr;
  return pooled ? &pooled->proxy : nullptr;
}

GameObjectPool::Pooled* GameObjectPool::Find(InstanceId id) {
  const auto found = goProxyDic.find(id);
  return found == goProxyDic.end() ? nullptr : &found->second;
}

// The entry leaves the map before its instance is destroyed, so a callback can no longer find it.
void GameObjectPool::Forget(InstanceId id) {
  if (auto forgotten = goProxyDic.extract(id)) forgotten.mapped().proxy.Release();
}

// The caller keeps the stock alive.
void GameObjectPool::Drop(Stock& stock) {
  // A stock that was dropped while in use comes here again from a later Release. Its original is
  // then null and the map is left alone, since the name may by now belong to a newer stock.
  if (std::exchange(stock.original, nullptr)) poolTemplateDic.erase(stock.name);
  for (const InstanceId id : std::exchange(stock.free, {})) Forget(id);
  stock.handle = {};
}

void GameObjectPool::DropIf(host::FunctionRef<bool(const Stock&)> filter) {
  // Drop erases from the map, so the matches are collected first. The shared pointers also keep
  // each stock alive through its own removal.
  std::vector<std::shared_ptr<Stock>> dropped;
  for (const auto& [name, stock] : poolTemplateDic) {
    if (filter(*stock)) dropped.push_back(stock);
  }
  for (const auto& stock : dropped) Drop(*stock);
}

void GameObjectPool::ClearAll() {
  // The templates that stay start again with none free and none in use. The entries are then moved
  // out of goProxyDic, so a callback that changes the map cannot upset the loop.
  for (const auto& [name, stock] : poolTemplateDic) {
    stock->free.clear();
    stock->inUse = 0;
  }
  for (auto& [id, pooled] : std::exchange(goProxyDic, {})) pooled.proxy.Release();
  DropIf([](const Stock& stock) { return !stock.handle->Persist(); });
}

void GameObjectPool::ClearAllPersistent() {
  // The marks are taken back first, because Drop empties the handles. Instances still in use
  // survive this call and go when they are released.
  for (const auto& [name, stock] : poolTemplateDic) stock->handle->UnsetAllPersist();
  DropIf([](const Stock&) { return true; });
}

void GameObjectPool::ClearByMemoryWarning(const host::TextSet& keepAssetsList) {
  DropIf([&](const Stock& stock) {
    return !keepAssetsList.contains(stock.name) && stock.inUse == 0 && !stock.handle->Persist();
  });
}

}  // namespace ZephonEngine
