/*
 * Implements the hierarchy's nodes: creation, search, activity, components, messages and
 * destruction. New and copied objects go through a builder and come alive only when it spawns
 * them. Activity is stored on each object as its own flag combined with its parent's state, and
 * components are told after the whole branch is updated. Destruction is normally queued for the
 * end of the frame; it then marks the branch, notifies its components, retires them and hands the
 * objects to the stage, which frees them later.
 */
#include "host/scene/scene_object.h"

#include "host/base/log.h"
#include "host/base/type.h"
#include "host/scene/object_builder.h"
#include "host/scene/stage.h"

namespace host {
namespace {

// Passes text as a message argument without copying it. It holds only a view, so the text must
// outlive the call.
class TextInput final : public Input {
 public:
  explicit TextInput(std::string_view text) : text_(text) {}
  ValueKind Kind() const override { return ValueKind::Text; }
  std::string_view AsText() const override { return text_; }
  Value AsValue() const override { return text_; }

 private:
  std::string_view text_;
};

// Presents one optional argument to a receiver. Asking for an index beyond the count yields nil
// instead of reading a missing argument.
class MessageCall final : public Call {
 public:
  explicit MessageCall(const Input* argument) : Call(argument ? 1 : 0, nullptr), argument_(argument) {}

 private:
  const Input& Argument(int index) override { return index < ArgumentCount() ? *argument_ : nil_input_; }

  const Input* argument_;
  // Declared before the input built from it, since members are initialised in declaration order.
  const Value nil_;
  const ValueInput nil_input_{nil_};
};

// The arguments are taken by value because the coroutine outlives its caller. The reference is
// tested after the wait, as the object may have been destroyed in the meantime.
Routine DestroyLater(Ref<SceneObject> object, float seconds) {
  co_yield Seconds{seconds};
  if (object) object->Destroy();
}

// Leaving the option out means the same as false: inactive objects are skipped.
Inactive InactiveIf(std::optional<bool> include) { return include == true ? Inactive::Include : Inactive::Skip; }

void DescribeComponentAccess(Type<SceneObject>& type) {
  type.Method("AddComponent", [](SceneObject& self, const TypeInfo* kind) { return &self.AddComponent(*kind); });
  type.Method("GetComponent", [](SceneObject& self, const TypeInfo* kind) { return self.GetComponent(*kind); });
  type.Method("GetComponentInChildren", [](SceneObject& self, const TypeInfo* kind, std::optional<bool> inactive) {
    Component* found = nullptr;
    // The assigned pointer doubles as the stop signal, so the search ends at the first match.
    self.Search(InactiveIf(inactive), [&](SceneObject& object) { return (found = object.GetComponent(*kind)); });
    return found;
  });
  type.Method("GetComponentsInChildren", [](SceneObject& self, const TypeInfo* kind, std::optional<bool> inactive) {
    // The wanted class is known only at run time, so all components are collected and the others
    // filtered out.
    std::vector<Component*> found = self.GetComponentsInChildren<Component>(InactiveIf(inactive));
    std::erase_if(found, [&](Component* component) { return !component->GetType().IsA(*kind); });
    return found;
  });
  type.Method("GetComponentInParent", [](SceneObject& self, const TypeInfo* kind) {
    Component* found = nullptr;
    for (Transform* at = &self.GetTransform(); at && !found; at = at->Parent()) found = at->Owner().GetComponent(*kind);
    return found;
  });
}

}  // namespace

void SceneObject::Describe(Type<SceneObject>& type) {
  type.Static("New", [](std::string name, Transform* parent) { return &Create(std::move(name), parent); });
  type.Static("Find", &Find);
  type.Static("FindWithTag", &FindWithTag);

  type.Property("Name", &SceneObject::Name, &SceneObject::SetName);
  type.Property("Tag", &SceneObject::Tag, &SceneObject::SetTag);
  type.Property("Layer", &SceneObject::Layer, &SceneObject::SetLayer);
  type.Property("ActiveSelf", &SceneObject::ActiveSelf);
  type.Property("ActiveInHierarchy", &SceneObject::ActiveInHierarchy);
  type.Property("Transform", &SceneObject::GetTransform);
  type.Method("SetActive", &SceneObject::SetActive);
  type.Method("Instantiate", &SceneObject::Instantiate);
  type.Method("KeepAcrossScenes", &SceneObject::KeepAcrossScenes);
  type.Method("Destroy", &SceneObject::Destroy);
  type.Method("DestroyAfter", &SceneObject::DestroyAfter);
  // A nil argument counts as none, so it reaches the receiver as a call with zero arguments.
  type.Method("SendMessage", [](SceneObject& self, std::string_view message, const Value& argument) {
    return argument.IsNil() ? self.SendMessage(message) : self.SendMessage(message, ValueInput(argument));
  });
  DescribeComponentAccess(type);
}

// The raw pointer is read in the initialiser list, before the body moves ownership into the
// component list, where the transform becomes the first entry.
SceneObject::SceneObject(std::string name, std::unique_ptr<Component> transform)
    : transform_(static_cast<Transform*>(transform.get())), name_(std::move(name)) {
  Attach(std::move(transform));
}

SceneObject::~SceneObject() = default;

SceneObject& SceneObject::Create(std::string name, Transform* parent, std::unique_ptr<Component> transform) {
  ObjectBuilder builder;
  builder.Add(std::move(name), std::move(transform), nullptr);
  return builder.Spawn(parent);
}

SceneObject& SceneObject::Instantiate(Transform* parent) const {
  ObjectBuilder builder;
  builder.AddCopyOf(*this);
  return builder.Spawn(parent);
}

SceneObject* SceneObject::Find(std::string_view name) {
  SceneObject* found = nullptr;
  // The lambda overwrites the pointer at every object visited, so after a failed search it holds
  // the last one looked at; the returned flag decides whether it counts.
  const bool any = SearchScenes(Inactive::Skip, [&](SceneObject& object) { return (found = &object)->name_ == name; });
  return any ? found : nullptr;
}

SceneObject* SceneObject::FindWithTag(std::string_view tag) {
  SceneObject* found = nullptr;
  const bool any = SearchScenes(Inactive::Skip, [&](SceneObject& object) { return (found = &object)->tag_ == tag; });
  return any ? found : nullptr;
}

bool SceneObject::SearchScenes(Inactive inactive, FunctionRef<bool(SceneObject&)> visit) {
  for (const auto& scene : Stage::Current().scenes_) {
    for (Transform& root : scene->Roots()) {
      SceneObject& object = root.Owner();
      // Search visits its starting object whether or not it is active, so inactive roots have to
      // be skipped here.
      if ((inactive == Inactive::Include || object.active_self_) && object.Search(inactive, visit)) return true;
    }
  }
  return false;
}

bool SceneObject::Search(Inactive inactive, FunctionRef<bool(SceneObject&)> visit) {
  return SearchFrom(GetTransform(), inactive, visit);
}

// Down the transforms: the next one is found without waiting for the object of this one.
bool SceneObject::SearchFrom(Transform& transform, Inactive inactive, FunctionRef<bool(SceneObject&)> visit) {
  if (visit(transform.Owner())) return true;
  for (Transform& child : transform.Children()) {
    // Skipping an inactive child skips everything below it too, even objects whose own flag is
    // set.
    if ((inactive == Inactive::Include || child.Owner().active_self_) && SearchFrom(child, inactive, visit)) {
      return true;
    }
  }
  return false;
}

void SceneObject::SetLayer(int layer) {
  if (layer < 0 || layer >= kLayerCount) throw std::out_of_range(fmt::format("there is no layer {}", layer));
  layer_ = layer;
}

void SceneObject::SetActive(bool active) {
  if (dying_) return;
  active_self_ = active;
  RefreshActivity();
}

bool SceneObject::ParentActive() const {
  const Transform* parent = GetTransform().Parent();
  // Without a parent, a scene root counts as hanging from something active and a template's root
  // does not, which keeps templates asleep.
  return parent ? parent->Owner().active_in_hierarchy_ : !is_template_;
}

void SceneObject::RefreshActivity() {
  // Switching on an object under an inactive parent stores its flag but ends here, since false
  // under the parent is still false. The flag takes effect when the parent becomes active.
  if (ActivityUnder(ParentActive()) == active_in_hierarchy_) return;
  // One walk stores the new state of every object below, parents first, and gathers their components; only then are
  // they told.
  Stage::Current().ForEachComponent(
      *this, [](Component& component) { component.Reconcile(); },
      [](SceneObject& object) { object.active_in_hierarchy_ = object.ActivityUnder(object.ParentActive()); });
}

bool SceneObject::StoreActivity(bool parent_active) {
  const bool active = ActivityUnder(parent_active);
  // Objects below depend on this one only through its stored state, so when that does not change
  // the whole branch can be left alone.
  if (std::exchange(active_in_hierarchy_, active) == active) return false;
  for (Transform& child : GetTransform().Children()) child.Owner().StoreActivity(active);
  return true;
}

Scene* SceneObject::GetScene() const {
  // Only the topmost object sits in a scene's root list. A template's root is in no list, which
  // gives null.
  const TransformList* roots = GetTransform().Root().siblings_;
  return roots ? roots->scene_ : nullptr;
}

void SceneObject::KeepAcrossScenes() {
  Scene& persistent = Stage::Current().PersistentScene();
  if (const Scene* scene = GetScene(); scene && scene != &persistent) persistent.roots_.Insert(GetTransform().Root());
}

Component& SceneObject::AddComponent(const TypeInfo& type) { return Add(ObjectBuilder::MakeComponent(type)); }

Component& SceneObject::Add(std::unique_ptr<Component> component) {
  if (component->traits_.is_transform) throw std::invalid_argument("an object has only one transform");
  if (dying_) throw MissingObjectError(fmt::format("'{}' is being destroyed and takes no components", name_));
  // Attached before it is reconciled, so the component has its owner and can be found when it
  // wakes. The reference stays valid if waking adds more components, because the list holds
  // pointers.
  Component& added = Attach(std::move(component));
  added.Reconcile();
  return added;
}

Component& SceneObject::Attach(std::unique_ptr<Component> component) {
  component->owner_ = this;
  return *components_.emplace_back(std::move(component));
}

Component* SceneObject::GetComponent(const TypeInfo& type) const {
  for (const auto& component : components_) {
    if (!component->IsRetired() && component->GetType().IsA(type)) return component.get();
  }
  return nullptr;
}

void SceneObject::ForEachComponent(FunctionRef<void(Component&)> visit) const {
  // The count is fixed at the start, so components added by a visit are not visited. Going by
  // index survives the list reallocating underneath.
  for (std::size_t i = 0, count = components_.size(); i < count; ++i) {
    if (Component& component = *components_[i]; !component.IsRetired()) LogExceptions([&] { visit(component); });
  }
}

bool SceneObject::SendMessage(std::string_view message) const { return Deliver(message, nullptr); }

bool SceneObject::SendMessage(std::string_view message, std::string_view text) const {
  return SendMessage(message, TextInput(text));
}

bool SceneObject::SendMessage(std::string_view message, const Input& argument) const {
  return Deliver(message, &argument);
}

// Finds the receiver by each component's described type. The result turns true once a receiver is
// called, even if that call then throws.
bool SceneObject::Deliver(std::string_view message, const Input* argument) const {
  bool answered = false;
  ForEachComponent([&](Component& component) {
    const Overloads* receiver = component.GetType().Find(TypeInfo::Role::Message, message);
    // Activity is tested again for each component, because an earlier receiver may have switched
    // the object off.
    if (!receiver || !active_in_hierarchy_) return;
    answered = true;
    // A receiver that takes no argument may ignore one.
    MessageCall call(receiver->Arity() > 0 ? argument : nullptr);
    try {
      receiver->Invoke(&component, call);
    } catch (const ValueError& error) {
      // Adds the message and class to the error; the surrounding visit logs it and carries on with
      // the next component.
      throw ValueError(fmt::format("message {} to {}: {}", message, component.GetType().name, error.what()));
    }
  });
  return answered;
}

void SceneObject::Destroy() {
  RequireNoTemplate();
  Stage::Current().DestroyAtFrameEnd(*this);
}

void SceneObject::DestroyAfter(float seconds) {
  RequireNoTemplate();
  // A delay of zero or less starts no routine and takes the ordinary end-of-frame path.
  if (seconds <= 0) return Destroy();
  RoutineScheduler::Current().Start(DestroyLater(this, seconds));
}

void SceneObject::DestroyNow() {
  RequireNoTemplate();
  // Stops a component that destroys its own object, or one above it already being destroyed, from
  // starting over.
  if (dying_) return;
  // Marked first, which freezes this part of the hierarchy while its components are told.
  Stage& stage = Stage::Current();
  stage.ForEachComponent(
      *this, [](Component& component) { component.NotifyDestroy(); },
      [](SceneObject& object) { object.dying_ = true; });

  // Returning false keeps the search going through the whole branch, inactive objects included.
  Search(Inactive::Include, [&](SceneObject& object) {
    for (const auto& component : object.components_) component->Retire();
    object.active_in_hierarchy_ = false;
    // A component of a child may destroy the parent while the child is being destroyed. The
    // parent's pass then buries the child first, and burying it again here would use a stale slot.
    if (!object.IsDestroyed()) stage.Bury(object);
    object.MarkDestroyed();
    return false;
  });
  // Only the top of the branch is unlinked; the objects below stay linked to one another until
  // they are freed.
  TransformList::Unlink(GetTransform());
  if (Transform* parent = std::exchange(GetTransform().parent_, nullptr)) parent->NotifyChildrenChanged();
}

void SceneObject::RequireNoTemplate() const {
  if (is_template_) throw std::invalid_argument(fmt::format("'{}' is part of a template; use an instance", name_));
}

}  // namespace host
