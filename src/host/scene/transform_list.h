#pragma once

#include <vector>

namespace host {

class Scene;
class Transform;

/// The children of one transform, or the roots of one scene. It is linked through the transforms themselves, so that
/// moving one costs the same however many siblings it has, and allocates nothing.
class TransformList {
 public:
  /// Do not move or destroy the current element while iterating.
  class Iterator {
   public:
    explicit Iterator(Transform* current) : current_(current) {}
    Transform& operator*() const { return *current_; }
    Iterator& operator++();
    bool operator==(const Iterator&) const = default;

   private:
    Transform* current_;
  };

  explicit TransformList(Scene* scene = nullptr) : scene_(scene) {}
  TransformList(const TransformList&) = delete;
  TransformList& operator=(const TransformList&) = delete;

  Iterator begin() const { return Iterator(first_); }
  Iterator end() const { return Iterator(nullptr); }
  int Count() const { return count_; }
  Transform* First() const { return first_; }

  /// Throws `std::out_of_range`.
  Transform& At(int index) const;

 private:
  friend class ObjectBuilder;
  friend class SceneObject;
  friend class Stage;
  friend class Transform;

  /// Takes `transform` out of whatever list holds it and puts it before `next`, or last when that is null.
  void Insert(Transform& transform, Transform* next = nullptr);
  static void Unlink(Transform& transform);

  /// Set for a list of roots.
  Scene* scene_;
  /// Built when an element is asked for by number, and emptied by every change.
  mutable std::vector<Transform*> by_index_;
  int count_ = 0;
  // The ends come last, beside the links of the transform that holds the list.
  Transform* last_ = nullptr;
  Transform* first_ = nullptr;
};

}  // namespace host
