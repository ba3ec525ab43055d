#pragma once

#include <memory>
#include <string>
#include <vector>

#include "host/scene/scene_object.h"

namespace host {

/// Puts hierarchies together out of sight and then hands them over whole, to the stage or as a template. Nothing wakes
/// before that, so an error on the way leaves nothing behind. For the scene's own use.
class ObjectBuilder {
 public:
  /// Throws `std::invalid_argument` unless the class is a component that can be made.
  static std::unique_ptr<Component> MakeComponent(const TypeInfo& type);

  /// `parent` is an object of this builder, or null for a root. Throws unless `transform` is one.
  SceneObject& Add(std::string name, std::unique_ptr<Component> transform, SceneObject* parent);
  Component& AddComponent(SceneObject& object, const TypeInfo& type);
  void AddCopyOf(const SceneObject& original);

  /// Brings the one root to life under `parent`, or in the active scene.
  SceneObject& Spawn(Transform* parent);
  /// Brings every root to life in `scene`. All are active and can be found before the first wakes.
  void Spawn(Scene& scene);
  /// Makes a template of the one root.
  std::shared_ptr<SceneObject> TakeTemplate();

 private:
  class Copier;

  void Wake(bool parent_active);

  /// Each after its parent.
  std::vector<std::unique_ptr<SceneObject>> objects_;
  std::vector<SceneObject*> roots_;
};

}  // namespace host
