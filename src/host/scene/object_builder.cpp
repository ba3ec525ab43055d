/*
 * Assembles hierarchies that the builder owns, then passes them to the stage or turns them into a
 * template. Objects gather in a list with each parent ahead of its children, and stay marked as
 * template parts so that nothing wakes early. Copying goes through a helper that maps each
 * original to its twin, which lets fields be re-aimed once the whole shape exists. Spawning links
 * the roots into place first, then adopts, activates and wakes everything in separate passes.
 */
#include "host/scene/object_builder.h"

#include <unordered_map>

#include "host/base/asset.h"
#include "host/base/codec.h"
#include "host/base/text.h"
#include "host/base/type_info.h"
#include "host/scene/stage.h"

namespace host {
namespace {

/// The description of exactly this object's class: a base's would slice the copy.
const TypeInfo& CopyableType(const Object& object) {
  const TypeInfo& type = object.GetType();
  if (type.cpp_type != typeid(object) || !type.create) {
    throw std::invalid_argument(
        fmt::format("a {} cannot be copied: it is not registered", ReadableName(typeid(object))));
  }
  return type;
}

}  // namespace

/// Copies in two passes: first the bare objects and components, so that every counterpart exists; then the fields.
class ObjectBuilder::Copier final : public Retargeter {
 public:
  explicit Copier(ObjectBuilder& builder) : builder_(builder) {}

  // Walks the original parents first, which gives the builder its parent-before-child order. The
  // flags are copied as they stand; activity in the hierarchy is worked out later, when the copy
  // wakes.
  void CopyShape(const SceneObject& original, SceneObject* parent) {
    SceneObject& copy = builder_.Add(original.name_, MakeComponent(CopyableType(original.GetTransform())), parent);
    copy.tag_ = original.tag_;
    copy.layer_ = original.layer_;
    copy.active_self_ = original.active_self_;
    counterparts_.emplace(&original, &copy);

    for (const auto& component : original.components_) {
      // Destroyed components linger in the list until the end of the frame and must not come back
      // to life in the copy.
      if (component->IsDestroyed()) continue;
      // Add has already made the transform, so it is paired with that one; adding a second would
      // throw.
      const bool is_transform = component == original.components_.front();
      Component& twin = is_transform ? copy.GetTransform() : builder_.AddComponent(copy, CopyableType(*component));
      counterparts_.emplace(component.get(), &twin);
      components_.emplace_back(component.get(), &twin);
    }
    for (const Transform& child : original.GetTransform().Children()) CopyShape(child.Owner(), &copy);
  }

  void CopyFields() {
    for (const auto& [original, copy] : components_) original->GetType().CopyFields(original, copy, *this);
  }

  // A reference to a child inside the copied hierarchy becomes that child's twin, while one to an
  // object outside it is not in the map and stays as it is.
  Object* Counterpart(Object& original) override {
    const auto found = counterparts_.find(&original);
    return found == counterparts_.end() ? &original : found->second;
  }

  std::shared_ptr<Object> ShareOrCopy(const std::shared_ptr<Object>& original) override {
    // Assets and scene objects keep their identity and are shared; anything else is duplicated,
    // and its own fields are re-aimed through this same copier.
    if (dynamic_cast<Asset*>(original.get()) || dynamic_cast<SceneObject*>(original.get())) return original;
    const TypeInfo& type = CopyableType(*original);
    std::shared_ptr<Object> copy = type.create();
    type.CopyFields(original.get(), copy.get(), *this);
    return copy;
  }

 private:
  ObjectBuilder& builder_;
  std::unordered_map<const Object*, Object*> counterparts_;
  std::vector<std::pair<const Object*, Object*>> components_;
};

std::unique_ptr<Component> ObjectBuilder::MakeComponent(const TypeInfo& type) {
  if (!type.is_component || !type.create) throw ValueError(fmt::format("{} is no component to be made", type.name));
  // The check above on the component flag is what makes this downcast valid.
  return std::unique_ptr<Component>(static_cast<Component*>(type.create().release()));
}

SceneObject& ObjectBuilder::Add(std::string name, std::unique_ptr<Component> transform, SceneObject* parent) {
  if (!dynamic_cast<Transform*>(transform.get())) throw ValueError(transform->GetType().name + " is no transform");
  std::unique_ptr<SceneObject> made(new SceneObject(std::move(name), std::move(transform)));
  SceneObject& object = *objects_.emplace_back(std::move(made));
  if (parent) {
    parent->GetTransform().children_.Insert(object.GetTransform());
    object.GetTransform().parent_ = &parent->GetTransform();
  } else {
    roots_.push_back(&object);
  }
  // Until it is handed over it counts as a template, which keeps it asleep.
  object.is_template_ = true;
  return object;
}

Component& ObjectBuilder::AddComponent(SceneObject& object, const TypeInfo& type) {
  return object.Add(MakeComponent(type));
}

void ObjectBuilder::AddCopyOf(const SceneObject& original) {
  Copier copier(*this);
  copier.CopyShape(original, nullptr);
  copier.CopyFields();
}

SceneObject& ObjectBuilder::Spawn(Transform* parent) {
  SceneObject& root = *roots_.front();
  if (!parent) {
    Spawn(Stage::Current().ActiveScene());
    return root;
  }
  // Both checks come before any linking, so a refusal leaves the parent untouched and the builder
  // still owning its objects.
  parent->Owner().RequireNoTemplate();
  if (parent->Owner().dying_) throw MissingObjectError(fmt::format("'{}' is being destroyed", parent->Name()));
  parent->children_.Insert(root.GetTransform());
  root.GetTransform().parent_ = parent;
  Wake(parent->Owner().ActiveInHierarchy());
  parent->NotifyChildrenChanged();
  return root;
}

void ObjectBuilder::Spawn(Scene& scene) {
  for (SceneObject* root : roots_) scene.roots_.Insert(root->GetTransform());
  Wake(true);
}

// Each step finishes for all objects before the next begins, so the first component to wake finds
// the others adopted and their activity settled.
void ObjectBuilder::Wake(bool parent_active) {
  Stage& stage = Stage::Current();
  for (const auto& object : objects_) object->is_template_ = false;
  for (auto& object : objects_) {
    object->GetTransform().OnAttached();
    stage.Adopt(std::move(object));
  }
  // New objects start out inactive in the hierarchy, so under an inactive parent this changes
  // nothing and stops at the root.
  for (SceneObject* root : roots_) root->StoreActivity(parent_active);
  for (SceneObject* root : roots_) stage.ForEachComponent(*root, [](Component& component) { component.Reconcile(); });
}

std::shared_ptr<SceneObject> ObjectBuilder::TakeTemplate() {
  for (const auto& object : objects_) object->GetTransform().OnAttached();
  // The first object is the root, because parents precede children. It takes ownership of the
  // rest, and the template mark is left on all of them.
  std::shared_ptr<SceneObject> root = std::move(objects_.front());
  objects_.erase(objects_.begin());
  root->template_parts_ = std::move(objects_);
  return root;
}

}  // namespace host
