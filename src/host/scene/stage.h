#pragma once

#include <array>
#include <memory>
#include <string_view>
#include <vector>

#include "host/base/event.h"
#include "host/scene/callback_list.h"
#include "host/scene/content.h"
#include "host/scene/scene.h"
#include "host/scene/scene_object.h"

namespace host {

class ObjectBuilder;

/// The loaded scenes, and the owner of every live scene object. Main thread only.
class Stage {
 public:
  Stage();

  static Stage& Current();

  /// Reads the document, unloads the other scenes in single mode, wakes the new objects and raises `SceneLoaded`, all
  /// inside this call. A damaged document throws `ValueError` and changes nothing.
  void LoadScene(SceneInfo info, const Document& document, LoadMode mode);
  /// The same with objects that a builder has read already, which it hands over.
  void LoadScene(SceneInfo info, ObjectBuilder& objects, LoadMode mode);

  /// Destroys the scene's objects now. When it was the active scene, the oldest other one takes its place.
  void UnloadScene(Scene& scene);

  /// Where new root objects go: the scene last loaded in single mode, or a nameless one.
  Scene& ActiveScene();

  /// Holds the objects that survive scene loads.
  Scene& PersistentScene() const { return *scenes_.front(); }

  /// The persistent scene, then the others in loading order.
  const std::vector<std::unique_ptr<Scene>>& Scenes() const { return scenes_; }

  /// Visits the components that are in and below `root` now. `visit` may do anything; what it throws is logged.
  /// `prepare` meets each object on the way, parents first, before any component is visited; it must not change the
  /// hierarchy.
  void ForEachComponent(
      SceneObject& root, FunctionRef<void(Component&)> visit,
      FunctionRef<void(SceneObject&)> prepare = [](SceneObject&) {});

  Event<const SceneInfo&, LoadMode> SceneLoaded;

  // For the frame loop.
  void RunCallbacks(FrameCallback callback);
  void DestroyPending();
  void FreeDestroyed();

  void Shutdown();

 private:
  friend class Component;
  friend class ObjectBuilder;
  friend class SceneObject;

  CallbackList& List(FrameCallback callback) { return lists_[static_cast<int>(callback)]; }
  void Adopt(std::unique_ptr<SceneObject> object);
  void DestroyAtFrameEnd(SceneObject& object) { pending_objects_.emplace_back(object); }
  void DestroyAtFrameEnd(Component& component) { pending_components_.emplace_back(component); }
  void Bury(SceneObject& object);
  void Bury(Component& component) { owners_of_destroyed_.emplace_back(component.Owner()); }
  static void DestroyRoots(Scene& scene);

  std::vector<std::unique_ptr<Scene>> scenes_;
  Ref<Scene> active_scene_;
  std::vector<std::unique_ptr<SceneObject>> objects_;
  std::array<CallbackList, static_cast<int>(FrameCallback::kCount)> lists_;

  std::vector<Ref<SceneObject>> pending_objects_;
  std::vector<Ref<Component>> pending_components_;
  /// Destroyed, and kept until the end of the frame.
  std::vector<std::unique_ptr<Object>> destroyed_;
  std::vector<Ref<SceneObject>> owners_of_destroyed_;

  /// The snapshots of the `ForEachComponent` calls in progress, one after the other.
  std::vector<Component*> visit_stack_;
  /// The transforms of the branch that `ForEachComponent` is gathering.
  std::vector<Transform*> gathered_;
};

}  // namespace host
