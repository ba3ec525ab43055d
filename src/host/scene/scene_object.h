#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "host/base/function_ref.h"
#include "host/base/value.h"
#include "host/scene/component.h"
#include "host/scene/layers.h"
#include "host/scene/transform.h"

namespace host {

class Input;
class Scene;

/// Whether a search of the hierarchy looks at inactive objects.
enum class Inactive { Skip, Include };

/// A named node of the hierarchy that carries components. Main thread only.
///
/// The stage owns the live ones; hold them in a `Ref`. A template is a hierarchy that lies in no scene, never wakes and
/// exists to be copied: its root is an asset, held in a `std::shared_ptr`, and owns the rest.
class SceneObject final : public Object {
 public:
  static void Describe(Type<SceneObject>& type);

  /// A new active object: under `parent`, or else a root of the active scene.
  template <std::derived_from<Transform> T = Transform>
  static SceneObject& Create(std::string name, Transform* parent = nullptr) {
    return Create(std::move(name), parent, Component::Construct<T>());
  }

  /// A live copy of this template or object and all below it, with the same name and local placement. Authored fields
  /// are copied, and references into the original are re-aimed at the copy, before anything in it wakes.
  SceneObject& Instantiate(Transform* parent = nullptr) const;

  /// The first active object of that name or tag, in hierarchy order; null when there is none.
  static SceneObject* Find(std::string_view name);
  static SceneObject* FindWithTag(std::string_view tag);

  /// The first component of that class in the loaded scenes, or all of them.
  template <class T>
  static T* FindComponent(Inactive inactive = Inactive::Skip) {
    T* found = nullptr;
    SearchScenes(inactive, [&](SceneObject& object) { return (found = object.GetComponent<T>()) != nullptr; });
    return found;
  }
  template <class T>
  static std::vector<T*> FindComponents(Inactive inactive = Inactive::Skip) {
    std::vector<T*> found;
    SearchScenes(inactive, [&](SceneObject& object) { return object.Collect(found), false; });
    return found;
  }

  ~SceneObject() override;

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& Tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  int Layer() const { return layer_; }
  /// Throws `std::out_of_range`.
  void SetLayer(int layer);

  bool ActiveSelf() const { return active_self_; }
  /// Active, with every object above it active, and in a scene.
  bool ActiveInHierarchy() const { return active_in_hierarchy_; }
  void SetActive(bool active);

  Transform& GetTransform() const { return *transform_; }
  bool IsTemplate() const { return is_template_; }
  /// Null for a template or a destroyed object.
  Scene* GetScene() const;
  /// Makes the topmost object above this one, with all below it, survive scene loads.
  void KeepAcrossScenes();

  /// On an active object the component wakes inside this call.
  template <std::derived_from<Component> T>
  T& AddComponent() {
    return static_cast<T&>(Add(Component::Construct<T>()));
  }
  /// Throws `std::invalid_argument` for a class that cannot be added.
  Component& AddComponent(const TypeInfo& type);

  template <std::derived_from<Component> T>
  T& GetOrAddComponent() {
    T* const component = GetComponent<T>();
    return component ? *component : AddComponent<T>();
  }

  /// The first component that is a `T`, which may be an interface; null when there is none.
  template <class T>
  T* GetComponent() const {
    for (const auto& component : components_) {
      if (T* found = As<T>(*component)) return found;
    }
    return nullptr;
  }
  Component* GetComponent(const TypeInfo& type) const;

  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> found;
    Collect(found);
    return found;
  }

  // These search the object itself first, whether or not it is active, and then the others in hierarchy order.
  template <class T>
  T* GetComponentInChildren(Inactive inactive = Inactive::Skip) {
    T* found = nullptr;
    Search(inactive, [&](SceneObject& object) { return (found = object.GetComponent<T>()) != nullptr; });
    return found;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(Inactive inactive = Inactive::Skip) {
    std::vector<T*> found;
    Search(inactive, [&](SceneObject& object) { return object.Collect(found), false; });
    return found;
  }
  /// The nearest on this object or above it, active or not.
  template <class T>
  T* GetComponentInParent() const {
    if (T* found = GetComponent<T>()) return found;
    const Transform* parent = GetTransform().Parent();
    return parent ? parent->Owner().GetComponentInParent<T>() : nullptr;
  }

  /// Visits this object and those below it, each before its children, until `visit` returns true. It allocates
  /// nothing; `visit` must not change the hierarchy.
  bool Search(Inactive inactive, FunctionRef<bool(SceneObject&)> visit);

  /// Visits the components that it has now. `visit` may do anything; what it throws is logged.
  void ForEachComponent(FunctionRef<void(Component&)> visit) const;

  /// Calls the described message of that name on each component that answers it, disabled ones too, and tells whether
  /// any did. An inactive object gets no messages. What a receiver throws is logged.
  bool SendMessage(std::string_view message) const;
  bool SendMessage(std::string_view message, std::string_view text) const;
  bool SendMessage(std::string_view message, const Input& argument) const;

  /// Destroys it, with all below it, at the end of the frame; until then it goes on as before.
  void Destroy();
  /// The same once that much game time has passed.
  void DestroyAfter(float seconds);
  void DestroyNow();

 private:
  friend class Component;
  friend class ObjectBuilder;
  friend class Stage;
  friend class Transform;

  SceneObject(std::string name, std::unique_ptr<Component> transform);

  static SceneObject& Create(std::string name, Transform* parent, std::unique_ptr<Component> transform);
  static bool SearchScenes(Inactive inactive, FunctionRef<bool(SceneObject&)> visit);
  static bool SearchFrom(Transform& transform, Inactive inactive, FunctionRef<bool(SceneObject&)> visit);

  template <class T>
  static T* As(Component& component) {
    return component.IsRetired() ? nullptr : dynamic_cast<T*>(&component);
  }
  template <class T>
  void Collect(std::vector<T*>& found) const {
    for (const auto& component : components_) {
      if (T* match = As<T>(*component)) found.push_back(match);
    }
  }

  Component& Add(std::unique_ptr<Component> component);
  Component& Attach(std::unique_ptr<Component> component);
  bool Deliver(std::string_view message, const Input* argument) const;
  void RequireNoTemplate() const;

  /// Brings the hierarchy's activity in line with the flags, then tells the components.
  void RefreshActivity();
  bool StoreActivity(bool parent_active);
  /// Whether it would be active in the hierarchy under a parent that is or is not.
  bool ActivityUnder(bool parent_active) const { return parent_active && active_self_; }
  /// Whether what it hangs from is active; a root of a scene counts as active, one of a template not.
  bool ParentActive() const;

  // What walks of the hierarchy read comes first.
  /// The first component, at hand without a look into the list.
  Transform* transform_;
  /// Destroyed ones stay until the end of the frame. The transform is the first, and stays.
  std::vector<std::unique_ptr<Component>> components_;
  int layer_ = kDefaultLayer;
  bool active_self_ = true;
  bool active_in_hierarchy_ = false;
  bool is_template_ = false;
  bool dying_ = false;
  std::string name_;
  std::string tag_;
  /// Where the stage keeps a live object.
  std::size_t stage_slot_ = 0;
  /// The rest of a template, on its root.
  std::vector<std::unique_ptr<SceneObject>> template_parts_;
};

}  // namespace host
