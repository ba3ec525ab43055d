/*
 * Keeps a set of quality flags and brings the scene in line with them on request. SetLevel only
 * changes the stored values; nothing in the scene moves until a refresh pass runs. The passes read
 * the shadow, scene_effect and image_effect flags, and use tags to find what they should touch or
 * restore.
 */
#include "presentation/rendering/quality/quality_manager.h"

#include "host/base/world.h"
#include "host/graphics/light.h"
#include "host/graphics/renderer.h"
#include "host/motion/virtual_camera.h"
#include "host/scene/stage.h"

namespace {

constexpr int kFullLevel = 1;
constexpr int kLeanLevel = 2;

template <class T>
std::vector<T*> InActiveScene() {
  std::vector<T*> found;
  for (host::Transform& root : host::Stage::Current().ActiveScene().Roots()) {
    std::ranges::copy(root.Owner().GetComponentsInChildren<T>(), std::back_inserter(found));
  }
  return found;
}

}  // namespace

QualityManager& QualityManager::Current() { return host::World::Get<QualityManager>(); }

void QualityManager::SetLevel(int pLevel) {
  Current().level = pLevel;
  // The scale runs against that of QualityController: here the lower number, 1, is the fuller
  // level. A level of 3 is stored, but the flags keep their values.
  if (pLevel == kFullLevel || pLevel == kLeanLevel) Current().flags = All(pLevel == kFullLevel);
}

void QualityManager::RefreshLevel() {
  RefreshShadow();
  RefreshSceneEffect();
  RefreshImageEffect();
}

void QualityManager::RefreshShadow() {
  if (Current().flags.shadow) {
    for (host::Light* light : host::SceneObject::FindComponents<host::Light>()) {
      if (light->Owner().Tag() == SHADOW_TAG) light->shadows = host::LightShadows::Soft;
    }
    return;
  }
  for (host::Light* light : InActiveScene<host::Light>()) {
    // Only lights that had shadows are tagged, so a light that never cast any stays without them
    // later. A second pass finds None and leaves the tag alone.
    if (std::exchange(light->shadows, host::LightShadows::None) != host::LightShadows::None)
      light->Owner().SetTag(SHADOW_TAG);
  }
}

void QualityManager::RefreshSceneEffect() {
  for (const host::Transform* transform : host::SceneObject::FindComponents<host::Transform>()) {
    if (transform->Owner().Tag() != SCENE_EFFECT_TAG) continue;
    for (host::Renderer* renderer : transform->Owner().GetComponentsInChildren<host::Renderer>()) {
      renderer->SetEnabled(Current().flags.scene_effect);
    }
  }
}

void QualityManager::RefreshImageEffect() {
  for (host::PostProcessExtension* extension : InActiveScene<host::PostProcessExtension>()) {
    extension->SetEnabled(Current().flags.image_effect);
  }
}
