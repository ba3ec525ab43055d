#pragma once

#include "host/base/world.h"
#include "host/scene/scene_object.h"

/// The base of a component that is placed in a scene and then lives as long as the process, through scene loads and
/// restarts. The first to wake is the instance; a later one destroys its own object at once. Main thread only.
template <class T>
class PersistentSingleton : public host::Component {
 public:
  /// Null until one has woken. It never makes one.
  static T* Instance() { return host::World::Get<Registration>().instance.Get(); }

 protected:
  /// Runs, in place of `Awake`, for the one that becomes the instance.
  virtual void OnRegistered() {}

 private:
  struct Registration {
    host::Ref<T> instance;
  };

  void Awake() final {
    if (Instance()) return Owner().DestroyNow();
    host::World::Get<Registration>().instance = static_cast<T*>(this);
    Owner().KeepAcrossScenes();
    OnRegistered();
  }
};
