/*
 * Counts an object as hidden when it is inactive itself or its scale is close to zero. What must
 * come back later, a scale or a scroll movement, waits in two tables keyed by instance id, and is
 * taken out again on showing.
 */
#include "ui/common/ui_extension.h"

#include "host/base/world.h"

namespace ZephonEngine {

bool UIExtension::IsUIActive(const host::SceneObject& obj) {
  return obj.ActiveSelf() && !host::NearlyEqual(obj.GetTransform().LocalScale(), {});
}

void UIExtension::SetUIActive(host::SceneObject& obj, bool value) {
  // Hiding what is already hidden stops here, so a remembered scale is not overwritten with zero.
  if (IsUIActive(obj) == value) return;
  auto& scales = host::World::Get<UIExtension>().m_dic;
  host::Transform& transform = obj.GetTransform();
  const host::Vector3 usual(1);
  if (value) {
    const auto remembered = scales.extract(obj.InstanceId());
    transform.SetLocalScale(remembered ? remembered.mapped() : usual);
  } else {
    // Only an unusual scale is stored: 0.8 gets an entry, while 1 gets none and is what showing
    // falls back to.
    if (!host::NearlyEqual(transform.LocalScale(), usual)) scales[obj.InstanceId()] = transform.LocalScale();
    transform.SetLocalScale({});
  }
}

void UIExtension::SetUIActive(host::SceneObject& obj, host::ScrollView& scrollView, bool value) {
  SetUIActive(obj, value);
  auto& movements = host::World::Get<UIExtension>().m_rectDic;
  // Asked after the object was switched, so that an ancestor shown just now counts. Under one that
  // is still hidden, the movement stays unrestricted.
  if (value && parentIsActive(scrollView.GetTransform())) {
    if (const auto remembered = movements.extract(scrollView.InstanceId())) scrollView.SetMovement(remembered.mapped());
  } else if (scrollView.Movement() == host::ScrollMovement::Unrestricted) {
    // This matters only to an inactive object, which never counts as shown and so goes on to the usual scale.
    SetUIActive(obj, value);
  } else {
    movements[scrollView.InstanceId()] = scrollView.Movement();
    scrollView.SetMovement(host::ScrollMovement::Unrestricted);
  }
}

bool UIExtension::parentIsActive(const host::Transform& transform) {
  const host::Transform* const parent = transform.Parent();
  return !parent || (IsUIActive(parent->Owner()) && parentIsActive(*parent));
}

}  // namespace ZephonEngine
