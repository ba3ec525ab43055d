/*
 * Keeps position, rotation and scale relative to the parent and works out the world values on
 * demand. The local setters write a field and call Invalidate, which marks the cached matrix stale
 * here and below; LocalToWorld rebuilds it at the next read, parents first. The world setters
 * convert into the parent's space and end in the local ones. Changes of parent or sibling order go
 * through TransformList::Insert, and components are told only after the links are in place.
 */
#include "host/scene/transform.h"

#include "host/base/type.h"
#include "host/scene/scene_object.h"
#include "host/scene/stage.h"

namespace host {
namespace {

Vector3 Reciprocal(Vector3 scale) {
  // Zero, subnormal, infinite and NaN scales all give 0, so (2, 0, 4) becomes (0.5, 0, 0.25) and
  // no infinity gets into a matrix.
  const auto of = [](float value) { return std::isnormal(value) ? 1 / value : 0; };
  return {of(scale.x), of(scale.y), of(scale.z)};
}

}  // namespace

void Transform::Describe(Type<Transform>& type) {
  // These bind the fields themselves, so a value stored through them runs neither Invalidate nor
  // OnMoved.
  type.Authored("position", &Transform::local_position_);
  type.Authored("rotation", &Transform::local_rotation_);
  type.Authored("scale", &Transform::local_scale_);

  type.Property("LocalPosition", &Transform::LocalPosition, &Transform::SetLocalPosition);
  type.Property("LocalRotation", &Transform::LocalRotation, &Transform::SetLocalRotation);
  type.Property("LocalEulerAngles", &Transform::LocalEulerAngles, &Transform::SetLocalEulerAngles);
  type.Property("LocalScale", &Transform::LocalScale, &Transform::SetLocalScale);
  type.Property("Position", &Transform::Position, &Transform::SetPosition);
  type.Property("Rotation", &Transform::Rotation, &Transform::SetRotation);
  type.Property("EulerAngles", &Transform::EulerAngles, &Transform::SetEulerAngles);
  type.Property("WorldScale", &Transform::WorldScale);
  type.Property("Right", &Transform::Right);
  type.Property("Up", &Transform::Up);
  type.Property("Forward", &Transform::Forward);
  type.Method("LookAt", [](Transform& self, Vector3 target) { self.LookAt(target); });
  type.Method("TransformPoint", &Transform::TransformPoint);
  type.Method("InverseTransformPoint", &Transform::InverseTransformPoint);

  type.Property("Parent", &Transform::Parent);
  type.Property("Root", &Transform::Root);
  type.Property("ChildCount", &Transform::ChildCount);
  type.Property("SiblingIndex", &Transform::SiblingIndex, &Transform::SetSiblingIndex);
  // The second argument may be left out and then counts as true, which keeps the world pose.
  type.Method("SetParent", [](Transform& self, Transform* parent, std::optional<bool> keep_world) {
    self.SetParent(parent, keep_world.value_or(true) ? Keep::World : Keep::Local);
  });
  type.Method("GetChild", &Transform::GetChild);
  type.Method("SetAsFirstSibling", &Transform::SetAsFirstSibling);
  type.Method("SetAsLastSibling", &Transform::SetAsLastSibling);
  type.Method("Find", &Transform::Find);
  type.Method("FindDescendant", &Transform::FindDescendant);
}

void Transform::SetLocalPosition(Vector3 position) {
  StoreLocalPosition(position);
  OnMoved();
}

void Transform::StoreLocalPosition(Vector3 position) {
  local_position_ = position;
  Invalidate();
}

void Transform::SetLocalRotation(Quaternion rotation) {
  // WorldToLocal and SetRotation invert rotations by conjugating them, which is right only for
  // unit quaternions.
  local_rotation_ = glm::normalize(rotation);
  Invalidate();
}

void Transform::SetLocalScale(Vector3 scale) {
  local_scale_ = scale;
  Invalidate();
}

void Transform::SetPosition(Vector3 position) {
  SetLocalPosition(parent_ ? parent_->InverseTransformPoint(position) : position);
}

Quaternion Transform::Rotation() const { return parent_ ? parent_->Rotation() * local_rotation_ : local_rotation_; }

void Transform::SetRotation(Quaternion rotation) {
  SetLocalRotation(parent_ ? glm::conjugate(parent_->Rotation()) * rotation : rotation);
}

Vector3 Transform::WorldScale() const {
  if (!parent_) return local_scale_;
  // Taking the world rotation out of the matrix leaves the scale on the diagonal. Under an
  // unrotated parent scaled (2, 1, 1), a child of scale 1 turned 90 degrees about z gets (1, 2,
  // 1).
  const glm::mat3 unrotated = glm::mat3_cast(glm::conjugate(Rotation())) * glm::mat3(LocalToWorld());
  return {unrotated[0][0], unrotated[1][1], unrotated[2][2]};
}

void Transform::LookAt(Vector3 target, Vector3 up) {
  if (!NearlyEqual(target, Position())) SetRotation(LookRotation(target - Position(), up));
}

const Matrix4& Transform::LocalToWorld() const {
  if (stale_) {
    local_to_world_ = TRS(local_position_, local_rotation_, local_scale_);
    if (parent_) local_to_world_ = parent_->LocalToWorld() * local_to_world_;
    stale_ = false;
  }
  return local_to_world_;
}

Matrix4 Transform::WorldToLocal() const {
  const Quaternion back = glm::conjugate(local_rotation_);
  // The inverse undoes the steps in reverse order: position, rotation, then scale. With position
  // (3, 0, 0), no rotation and scale 2, the parent's point (7, 0, 0) maps to (2, 0, 0).
  const Matrix4 from_parent = TRS({}, {}, Reciprocal(local_scale_)) * TRS(back * -local_position_, back, Vector3(1));
  return parent_ ? from_parent * parent_->WorldToLocal() : from_parent;
}

void Transform::ClearChanged() {
  // A change travels down only through transforms that are up to date.
  LocalToWorld();
  changed_ = false;
}

void Transform::Invalidate() {
  changed_ = true;
  // Everything below a stale transform is stale and flagged as changed already, so the walk can
  // end here. That holds because ClearChanged brings a transform and its parents up to date before
  // it clears the flag.
  if (std::exchange(stale_, true)) return;
  for (Transform& child : children_) child.Invalidate();
}

Transform& Transform::Root() { return parent_ ? parent_->Root() : *this; }

bool Transform::IsBelow(const Transform& ancestor) const {
  return this == &ancestor || (parent_ && parent_->IsBelow(ancestor));
}

void Transform::SetParent(Transform* parent, Keep keep) {
  if (parent == parent_ || Owner().dying_ || (parent && parent->Owner().dying_)) return;
  Owner().RequireNoTemplate();
  if (parent) parent->Owner().RequireNoTemplate();
  // IsBelow also holds for the transform itself, so this refuses making it its own parent.
  if (parent && parent->IsBelow(*this)) throw std::invalid_argument("an object cannot become its own descendant");

  const bool keep_world = keep == Keep::World;
  // The world pose has to be read before the links change, since afterwards it would be worked out
  // from the new parent.
  const Vector3 position = keep_world ? Position() : Vector3();
  const Quaternion rotation = keep_world ? Rotation() : Quaternion();
  const Vector3 scale = keep_world ? WorldScale() : Vector3();

  Transform* const old_parent = parent_;
  (parent ? parent->children_ : Owner().GetScene()->roots_).Insert(*this);
  parent_ = parent;
  Invalidate();
  OnAttached();

  if (keep_world) {
    SetRotation(rotation);
    // With a local scale of 1, WorldScale yields what the new parents contribute, and this needs
    // the final rotation. For a world scale of 4 under a parent scaled by 2, it measures 2 and
    // stores 4 * 0.5 = 2.
    SetLocalScale(Vector3(1));
    SetLocalScale(scale * Reciprocal(WorldScale()));
    SetPosition(position);
  }

  Owner().RefreshActivity();
  // Only components on active objects listen, and below an inactive object none is.
  if (Owner().ActiveInHierarchy()) {
    // The stage visits a snapshot, so a callback may change the hierarchy meanwhile.
    Stage::Current().ForEachComponent(Owner(), [](Component& component) {
      if (component.Listens()) component.OnParentChanged();
    });
  }
  if (old_parent) old_parent->NotifyChildrenChanged();
  if (parent) parent->NotifyChildrenChanged();
}

int Transform::SiblingIndex() const {
  int index = 0;
  for (const Transform* sibling = previous_; sibling; sibling = sibling->previous_) ++index;
  return index;
}

void Transform::SetSiblingIndex(int index) {
  if (!siblings_) return;
  // The index counts the other siblings only, so it is the place held after the move. In A B C D,
  // moving A to 2 passes B and C and stops at D, giving B C A D. A negative index stops at the
  // first other sibling; one that is too large runs to null, which means last.
  Transform* next = siblings_->first_;
  for (; next && (index > 0 || next == this); next = next->next_) {
    if (next != this) --index;
  }
  MoveBefore(next);
}

void Transform::SetAsLastSibling() { MoveBefore(nullptr); }

void Transform::MoveBefore(Transform* next) {
  // Already being in that place is no change, so nobody is notified. `next` must be another member
  // of the same list, or null.
  if (!siblings_ || next == next_) return;
  siblings_->Insert(*this, next);
  if (parent_) parent_->NotifyChildrenChanged();
}

void Transform::NotifyChildrenChanged() {
  if (!Owner().ActiveInHierarchy()) return;
  Owner().ForEachComponent([](Component& component) {
    if (component.Listens()) component.OnChildrenChanged();
  });
}

Transform* Transform::Find(std::string_view path) const {
  // A name may itself hold "/", as those of pooled instances do, so each child is tried as a prefix.
  for (Transform& child : children_) {
    const std::string& name = child.Name();
    if (path == name) return &child;
    // The path is longer than the name here, as it starts with it but is not equal, so the index
    // is in range. If the rest is not found below this child, the loop goes on: for "a/b/c", a
    // failed "a" still leaves a sibling named "a/b" to try.
    if (!path.starts_with(name) || path[name.size()] != '/') continue;
    if (Transform* found = child.Find(path.substr(name.size() + 1))) return found;
  }
  return nullptr;
}

Transform* Transform::FindDescendant(std::string_view name) const {
  for (Transform& child : children_) {
    if (child.Name() == name) return &child;
    if (Transform* found = child.FindDescendant(name)) return found;
  }
  return nullptr;
}

}  // namespace host
