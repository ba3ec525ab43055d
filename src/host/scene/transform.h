#pragma once

#include <string_view>

#include "host/base/maths.h"
#include "host/scene/component.h"
#include "host/scene/transform_list.h"

namespace host {

/// What stays as it is when a transform changes its parent.
enum class Keep { World, Local };

/// An object's place in the hierarchy and in space. Every scene object has exactly one, as its first component.
class Transform : public Component {
 public:
  static void Describe(Type<Transform>& type);

  Vector3 LocalPosition() const { return local_position_; }
  void SetLocalPosition(Vector3 position);
  Quaternion LocalRotation() const { return local_rotation_; }
  void SetLocalRotation(Quaternion rotation);
  Vector3 LocalEulerAngles() const { return ToEuler(local_rotation_); }
  void SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(FromEuler(degrees)); }
  Vector3 LocalScale() const { return local_scale_; }
  void SetLocalScale(Vector3 scale);

  Vector3 Position() const { return LocalToWorld()[3]; }
  void SetPosition(Vector3 position);
  Quaternion Rotation() const;
  void SetRotation(Quaternion rotation);
  Vector3 EulerAngles() const { return ToEuler(Rotation()); }
  void SetEulerAngles(Vector3 degrees) { SetRotation(FromEuler(degrees)); }
  /// The scale as seen from the world; approximate under a rotated parent that is scaled unevenly.
  Vector3 WorldScale() const;

  Vector3 Right() const { return Rotation() * kRight; }
  Vector3 Up() const { return Rotation() * kUp; }
  Vector3 Forward() const { return Rotation() * kForward; }
  /// Does nothing when the target is where this is.
  void LookAt(Vector3 target, Vector3 up = kUp);

  const Matrix4& LocalToWorld() const;
  /// An axis that is scaled to nothing maps to 0.
  Matrix4 WorldToLocal() const;
  Vector3 TransformPoint(Vector3 local) const { return MultiplyPoint(LocalToWorld(), local); }
  Vector3 InverseTransformPoint(Vector3 world) const { return MultiplyPoint(WorldToLocal(), world); }

  /// Whether it, or anything above it, has been moved since the flag was last cleared. All who watch it share the flag.
  bool HasChanged() const { return changed_; }
  void ClearChanged();

  Transform* Parent() const { return parent_; }
  Transform& Root();
  /// True for the transform itself, too.
  bool IsBelow(const Transform& ancestor) const;

  /// Makes this the last child of `parent`, or a root of its scene. Throws `std::invalid_argument` for a parent that
  /// lies below this one or is part of a template. Does nothing for the parent that it has, and when either side is
  /// being destroyed.
  void SetParent(Transform* parent, Keep keep = Keep::World);

  const TransformList& Children() const { return children_; }
  int ChildCount() const { return children_.Count(); }
  Transform& GetChild(int index) const { return children_.At(index); }
  int SiblingIndex() const;
  /// An index outside the siblings means the first or the last place.
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();

  /// The child of that name, or the descendant at that "/" path, active or not; null when there is none.
  Transform* Find(std::string_view path) const;
  /// The first descendant of that name, each child before its own subtree.
  Transform* FindDescendant(std::string_view name) const;

 protected:
  /// For a subclass that derives its position: sets it without `OnMoved`.
  void StoreLocalPosition(Vector3 position);

  /// The local position has been set from outside.
  virtual void OnMoved() {}
  /// It has been loaded or copied, or has a new parent: its fields are set, and its parents have had this call. Unlike
  /// the component callbacks this also reaches inactive objects and templates, and must not touch the hierarchy.
  virtual void OnAttached() {}

 private:
  friend class ObjectBuilder;
  friend class SceneObject;
  friend class Stage;
  friend class TransformList;

  void Invalidate();
  void MoveBefore(Transform* next);
  void NotifyChildrenChanged();

  Vector3 local_position_;
  Quaternion local_rotation_;
  Vector3 local_scale_{1};
  mutable Matrix4 local_to_world_;
  /// When this is set, it is set for everything below too.
  mutable bool stale_ = true;
  bool changed_ = true;

  // The links lie together at the end: a walk of the hierarchy reads only these.
  TransformList children_;
  Transform* parent_ = nullptr;
  TransformList* siblings_ = nullptr;
  Transform* previous_ = nullptr;
  Transform* next_ = nullptr;
};

}  // namespace host
