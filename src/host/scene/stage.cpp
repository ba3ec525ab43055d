#include "host/scene/stage.h"

#include "host/base/game_time.h"
#include "host/base/log.h"
#include "host/base/world.h"
#include "host/scene/object_builder.h"

namespace host {
namespace {

/// A first frame may enable further components, which then start in the same frame: up to this many generations.
constexpr int kMaxStartRounds = 32;

// Parents first, through the links alone.
void GatherTransforms(Transform& transform, std::vector<Transform*>& found) {
  found.push_back(&transform);
  for (Transform& child : transform.Children()) GatherTransforms(child, found);
}

}  // namespace

Stage::Stage()
    : lists_{CallbackList(FrameCallback::Start), CallbackList(FrameCallback::FixedUpdate),
             CallbackList(FrameCallback::Update), CallbackList(FrameCallback::LateUpdate)} {
  scenes_.push_back(std::make_unique<Scene>(SceneInfo{}));
}

Stage& Stage::Current() { return World::Get<Stage>(); }

void Stage::LoadScene(SceneInfo info, const Document& document, LoadMode mode) {
  ObjectBuilder builder;
  ReadScene(document, builder);
  LoadScene(std::move(info), builder, mode);
}

void Stage::LoadScene(SceneInfo info, ObjectBuilder& objects, LoadMode mode) {
  if (mode == LoadMode::Single) {
    while (scenes_.size() > 1) UnloadScene(*scenes_.back());
    Time::MarkSceneLoad();
  }
  Scene& scene = *scenes_.emplace_back(std::make_unique<Scene>(info));
  if (mode == LoadMode::Single) active_scene_ = scene;
  objects.Spawn(scene);
  LogExceptions([&] { SceneLoaded.Raise(info, mode); });
}

void Stage::UnloadScene(Scene& scene) {
  if (&scene == &PersistentScene()) throw std::invalid_argument("the persistent scene cannot be unloaded");
  DestroyRoots(scene);
  const auto found = std::ranges::find(scenes_, &scene, &std::unique_ptr<Scene>::get);
  if (found == scenes_.end()) return;
  scene.MarkDestroyed();
  destroyed_.push_back(std::move(*found));
  scenes_.erase(found);
}

void Stage::DestroyRoots(Scene& scene) {
  while (Transform* root = scene.roots_.First()) {
    root->Owner().DestroyNow();
    // Still listed when this was reached from inside the root's own destruction.
    TransformList::Unlink(*root);
  }
}

Scene& Stage::ActiveScene() {
  if (!active_scene_) {
    if (scenes_.size() == 1) scenes_.push_back(std::make_unique<Scene>(SceneInfo{}));
    active_scene_ = *scenes_[1];
  }
  return *active_scene_;
}

void Stage::ForEachComponent(SceneObject& root, FunctionRef<void(Component&)> visit,
                             FunctionRef<void(SceneObject&)> prepare) {
  // The transforms are gathered first, and only then their objects, which do not depend on one another: a branch that
  // is not in the cache is then fetched several objects at a time.
  gathered_.clear();
  GatherTransforms(root.GetTransform(), gathered_);
  const std::size_t begin = visit_stack_.size();
  for (Transform* transform : gathered_) {
    SceneObject& object = transform->Owner();
    prepare(object);
    // Most objects have only their transform, which is at hand without the list.
    visit_stack_.push_back(transform);
    for (std::size_t i = 1, count = object.components_.size(); i < count; ++i) {
      visit_stack_.push_back(object.components_[i].get());
    }
  }
  for (std::size_t i = begin, end = visit_stack_.size(); i < end; ++i) {
    if (Component& component = *visit_stack_[i]; !component.IsRetired()) LogExceptions([&] { visit(component); });
  }
  visit_stack_.resize(begin);
}

void Stage::RunCallbacks(FrameCallback callback) {
  constexpr void (Component::*kCallbacks[])() = {&Component::RunStart, &Component::FixedUpdate, &Component::Update,
                                                 &Component::LateUpdate};
  CallbackList& list = List(callback);
  const int rounds = callback == FrameCallback::Start ? kMaxStartRounds : 1;
  for (int round = 0; round < rounds && !list.Empty(); ++round) list.Run(kCallbacks[static_cast<int>(callback)]);
}

// By index: destroying one thing may doom another.
void Stage::DestroyPending() {
  while (!pending_objects_.empty() || !pending_components_.empty()) {
    for (std::size_t i = 0; i < pending_components_.size(); ++i) {
      if (Component* component = pending_components_[i].Get()) component->DestroyNow();
    }
    pending_components_.clear();
    for (std::size_t i = 0; i < pending_objects_.size(); ++i) {
      if (SceneObject* object = pending_objects_[i].Get()) object->DestroyNow();
    }
    pending_objects_.clear();
  }
}

void Stage::FreeDestroyed() {
  for (const Ref<SceneObject>& owner : owners_of_destroyed_) {
    if (!owner) continue;
    for (auto& component : owner->components_) {
      if (component->IsDestroyed()) destroyed_.push_back(std::move(component));
    }
    std::erase(owner->components_, nullptr);
  }
  owners_of_destroyed_.clear();

  // One at a time: a destructor may destroy more.
  while (!destroyed_.empty()) {
    const std::unique_ptr<Object> object = std::move(destroyed_.back());
    destroyed_.pop_back();
  }
}

void Stage::Shutdown() {
  while (!objects_.empty()) {
    while (scenes_.size() > 1) UnloadScene(*scenes_.back());
    DestroyRoots(PersistentScene());
  }
  FreeDestroyed();
}

void Stage::Adopt(std::unique_ptr<SceneObject> object) {
  object->stage_slot_ = objects_.size();
  objects_.push_back(std::move(object));
}

void Stage::Bury(SceneObject& object) {
  objects_.back()->stage_slot_ = object.stage_slot_;
  std::swap(objects_[object.stage_slot_], objects_.back());
  destroyed_.push_back(std::move(objects_.back()));
  objects_.pop_back();
}

}  // namespace host
