#pragma once

#include "host/gui/rect_transform.h"
#include "host/scene/scene_object.h"

namespace host {

/// The base of the components that work with their object's rectangle. Main thread only.
///
/// Throughout the UI, a subclass that overrides a callback calls that of its base.
class UIComponent : public Component {
 public:
  static void Describe(Type<UIComponent>& type);

  /// Throws `std::logic_error` when its object has a plain transform.
  RectTransform& GetRect() const;
  RectTransform* FindRect() const { return RectTransform::Of(&GetTransform()); }
  /// Empty when its object has a plain transform.
  Rect LocalRect() const;

  /// The rectangle has a new size or pivot. It reaches running components, and must not touch the hierarchy.
  virtual void OnRectChanged() {}

 protected:
  /// Has the layout that its rectangle takes part in worked out again before the next picture.
  void SetLayoutDirty() const;
};

/// Visits the running components of an object that are a `T`, which may be an interface. What `visit` throws is logged.
template <class T, class Visit>
void ForEachRunning(const SceneObject& object, Visit visit) {
  object.ForEachComponent([&](Component& component) {
    if (!component.IsActiveAndEnabled()) return;
    if (T* match = dynamic_cast<T*>(&component)) visit(*match);
  });
}

/// The first of them; null when there is none.
template <class T>
T* FindRunning(const SceneObject& object) {
  T* found = nullptr;
  ForEachRunning<T>(object, [&](T& match) { found = found ? found : &match; });
  return found;
}

/// Stores a value, and tells whether that changed anything.
template <class T>
bool Change(T& member, T value) {
  if (member == value) return false;
  member = std::move(value);
  return true;
}

}  // namespace host
