#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "host/base/object.h"
#include "host/base/routine_scheduler.h"

namespace host {

class Component;
class SceneObject;
class Transform;

/// The callbacks for which the frame loop keeps a list.
enum class FrameCallback { Start, FixedUpdate, Update, LateUpdate, kCount };

/// What the frame loop must know of a component class, worked out from the class at compile time.
struct ComponentTraits {
  std::array<bool, static_cast<int>(FrameCallback::kCount)> has{};
  int execution_order = 0;
  bool is_transform = false;
};

/// A piece of behaviour on a scene object, which owns it. Hold it in a `Ref`. Main thread only.
///
/// A component is default-constructed, attached, given its authored fields, and only then woken: the constructor must
/// not reach for its object. Its storage outlasts the frame of its destruction, so `this` stays valid in any callback,
/// whatever the callback destroys. An exception from a callback is logged, and the frame goes on.
class Component : public Object {
 public:
  /// A class may hide this: lower orders get each per-frame callback first. Equal ones go in the order of enabling.
  static constexpr int kExecutionOrder = 0;

  static void Describe(Type<Component>& type);

  /// The one way in which components are made, also by the type registry.
  template <std::derived_from<Component> T>
  static std::unique_ptr<Component> Construct() {
    std::unique_ptr<Component> component(new T());
    component->traits_ = TraitsOf<T>();
    return component;
  }

  SceneObject& Owner() const { return *owner_; }
  Transform& GetTransform() const;
  /// Its object's name.
  const std::string& Name() const;

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  /// Enabled, on an object that is active in the hierarchy: between `OnEnable` and `OnDisable`.
  bool IsActiveAndEnabled() const { return running_; }

  /// Runs the routine's first step now. It stops when this component is destroyed or its object is deactivated;
  /// disabling the component does not stop it. On an inactive object it is refused with an error line.
  RoutineHandle StartRoutine(Routine routine);
  void StopAllRoutines();

  /// Destroys it at the end of the frame; until then it goes on as before.
  void Destroy();
  void DestroyNow();

 protected:
  /// Once, as soon as its object is active in the hierarchy, even when the component is disabled.
  virtual void Awake() {}
  virtual void OnEnable() {}
  /// Once, at the start of the first frame that finds it enabled, and before any of its updates.
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  /// Only after an `Awake`. Handles to it, and to everything destroyed with it, still test true.
  virtual void OnDestroy() {}

  // These reach components that are awake, on active objects.
  /// Its object, or one above it, has a new parent.
  virtual void OnParentChanged() {}
  /// Its object has gained or lost a child, or their order has changed.
  virtual void OnChildrenChanged() {}
  virtual void OnApplicationFocus(bool /*focused*/) {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}

 private:
  friend class Application;
  friend class CallbackList;
  friend class ObjectBuilder;
  friend class SceneObject;
  friend class Stage;
  friend class Transform;

  template <class T>
  static constexpr ComponentTraits TraitsOf() {
    // Naming an inherited callback gives a member of this class. An override is one of the subclass, which does not
    // convert, or it is private.
    using Inherited = void (Component::*)();
    constexpr bool inherits_start = requires { Inherited{&T::Start}; };
    constexpr bool inherits_fixed_update = requires { Inherited{&T::FixedUpdate}; };
    constexpr bool inherits_update = requires { Inherited{&T::Update}; };
    constexpr bool inherits_late_update = requires { Inherited{&T::LateUpdate}; };
    return {.has = {!inherits_start, !inherits_fixed_update, !inherits_update, !inherits_late_update},
            .execution_order = T::kExecutionOrder,
            .is_transform = std::derived_from<T, Transform>};
  }

  static constexpr int kNotListed = -1;

  /// Delivers whichever of `Awake`, `OnEnable` and `OnDisable` the present state calls for.
  void Reconcile();
  void Disable();
  void RunStart();
  void JoinLists();
  void NotifyDestroy();
  void Retire();
  bool Listens() const;
  /// `IsDestroyed`, read from the component itself while it is not dying, as it mostly is.
  bool IsRetired() const { return dying_ && IsDestroyed(); }

  SceneObject* owner_ = nullptr;
  ComponentTraits traits_;
  std::array<int, static_cast<int>(FrameCallback::kCount)> list_slots_{kNotListed, kNotListed, kNotListed, kNotListed};
  std::vector<RoutineHandle> routines_;
  bool enabled_ = true;
  bool awake_ = false;
  bool running_ = false;
  bool started_ = false;
  bool dying_ = false;
};

}  // namespace host
