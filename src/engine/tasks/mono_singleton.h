#pragma once

#include <stdexcept>

#include "host/base/world.h"
#include "host/scene/scene_object.h"

namespace ZephonEngine {

/// The base of a singleton component `T` that lives on the object "GameMain", and so goes with it at a restart. A
/// subclass that overrides `Awake` or `OnDestroy` calls these. Main thread only.
template <class T>
class MonoSingleton : public host::Component {
 public:
  /// Adds the component on first use. Throws `std::logic_error` while there is no "GameMain".
  static T& Instance() {
    if (T* instance = Existing()) return *instance;
    host::SceneObject* const owner = host::SceneObject::Find("GameMain");
    if (!owner) throw std::logic_error("there is no object \"GameMain\" to hold a singleton");
    T& instance = owner->GetOrAddComponent<T>();
    static_cast<MonoSingleton&>(instance).Register();
    return instance;
  }

  /// Null when none is registered.
  static T* Existing() { return Registered().Get(); }

  bool isDontDestroyOnLoad = true;

 protected:
  /// Runs at every registration, which is twice for a component that `Instance` adds.
  virtual void Init() {}

  void Awake() override {
    if (Existing()) return;
    if (isDontDestroyOnLoad) Owner().KeepAcrossScenes();
    Register();
  }

  /// Clears the registration even when it is another component's; the next `Instance` finds that one again.
  void OnDestroy() override { Registered() = nullptr; }

 private:
  struct Registration {
    host::Ref<T> instance;
  };

  static host::Ref<T>& Registered() { return host::World::Get<Registration>().instance; }

  void Register() {
    Registered() = static_cast<T*>(this);
    Init();
  }
};

}  // namespace ZephonEngine
