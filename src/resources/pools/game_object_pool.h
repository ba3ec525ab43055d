#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "host/scene/scene_object.h"
#include "resources/caches/asset_cache.h"

namespace ZephonEngine {

/// One pooled instance, and a count on each asset that it needs. The pool owns it. Main thread only.
class GameObjectProxy {
 public:
  /// Throws `std::invalid_argument` without a handle.
  GameObjectProxy(host::SceneObject& go, AssetProxy* proxy);

  /// Null once it has been destroyed.
  host::SceneObject* Go() const { return m_Go.Get(); }
  /// A handle that it already holds is ignored.
  void AddAssetProxy(AssetProxy& proxy);
  /// Destroys the instance, at the end of the frame, and gives the counts back.
  void Release();

 private:
  host::Ref<host::SceneObject> m_Go;
  std::vector<Held<AssetProxy>> m_ProxyList;
};

/// The loaded templates, and the recycling of their instances. Taking and giving back cost the same however many are in
/// use. The scene owns the instances; their callbacks may call back into the pool. Main thread only.
class GameObjectPool final {
 public:
  static constexpr const char* UI_Tag_Name = "UIRoot";
  static constexpr const char* UI_Layer_Name = "UI";

  /// Finds or makes the objects under which free instances are parked.
  GameObjectPool();

  static GameObjectPool& Instance();
  /// Drops everything, persistent or not, and forgets the pool. The root objects stay.
  static void Destroy();

  bool Exists(std::string_view name) const { return poolTemplateDic.contains(name); }
  /// Takes one count on the name's handle. Throws `std::invalid_argument` without a name or a template.
  void Add(const std::string& assetName, std::shared_ptr<host::SceneObject> original);

  /// An active instance, named after the asset: the one given back last, or a new one. Without a parent it lies under a
  /// pool root. Null, after an error line, without such a template; null too when the free one had been destroyed.
  host::SceneObject* Get(std::string_view assetName, host::Transform* parent = nullptr);

  /// Parks an instance, unless it has been renamed or is already free; destroys an object that the pool did not make.
  /// With `destroy`, the last one in use takes the template and all its instances with it.
  void Release(host::SceneObject* object, bool destroy);

  /// Null when the pool did not make the object.
  GameObjectProxy* GetGameObjectProxy(const host::SceneObject* object);

  /// Destroys every instance, and drops the templates that are not persistent.
  void ClearAll();
  /// Drops every template, taking back its persist marks.
  void ClearAllPersistent();
  /// Drops the templates that are not kept, not persistent and not in use, with their free instances.
  void ClearByMemoryWarning(const host::TextSet& keepAssetsList);

 private:
  using InstanceId = std::int64_t;

  /// One template and the state of its instances.
  struct Stock {
    std::string name;
    std::shared_ptr<host::SceneObject> original;
    Held<AssetProxy> handle;
    std::vector<InstanceId> free;
    int inUse = 0;
  };

  struct Pooled {
    GameObjectProxy proxy;
    std::shared_ptr<Stock> stock;
    bool inUse = false;
  };

  Pooled* Find(InstanceId id);
  Pooled* TakeFree(Stock& stock);
  Pooled* MakeInstance(const std::shared_ptr<Stock>& stock);
  void Place(host::SceneObject& object, host::Transform* parent) const;
  host::Transform* RootFor(const host::SceneObject& object) const;
  void Forget(InstanceId id);
  void Drop(Stock& stock);
  void DropIf(host::FunctionRef<bool(const Stock&)> filter);

  host::TextMap<std::shared_ptr<Stock>> poolTemplateDic;
  std::unordered_map<InstanceId, Pooled> goProxyDic;
  host::Ref<host::Transform> poolRoot;
  /// Empty when the scene has none: UI instances are then left without a parent.
  host::Ref<host::Transform> uiPoolRoot;
  /// The cloth component lies in a library that this one does not know.
  const host::TypeInfo* clothType;
};

}  // namespace ZephonEngine
