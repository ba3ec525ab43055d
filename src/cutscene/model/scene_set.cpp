/*
 * Gathers the spawning points and cameras below the owner when the set is enabled, and serves them
 * by name. Each name index is built from its list on the first request and then reused.
 */
#include "cutscene/model/scene_set.h"

#include "host/base/type.h"
#include "host/scene/scene_object.h"

namespace Corvane::Cutscence {
namespace {

template <class T>
std::vector<host::Ref<T>> AllBelow(host::SceneObject& root) {
  // Inactive objects are included, so a camera or point that is switched off is still found.
  const std::vector<T*> found = root.GetComponentsInChildren<T>(host::Inactive::Include);
  return {found.begin(), found.end()};
}

template <class T>
IdIndex<host::Ref<T>> ByName(std::string_view kind, const std::vector<host::Ref<T>>& components) {
  IdIndex<host::Ref<T>> index(kind);
  for (const host::Ref<T>& component : components) {
    // Empty references are skipped, as they have no name to read. Of two components with one name,
    // the index keeps the first.
    if (component) index.Add(component->Name(), component);
  }
  return index;
}

}  // namespace

void SceneSet::Describe(host::Type<SceneSet>& type) {
  type.Authored("_spawningPoints", &SceneSet::_spawningPoints);
  type.Authored("_cameras", &SceneSet::_cameras);
}

// A null `chosen` matches no live camera, so it switches all the listed ones off.
void SceneSet::EnableOnly(const host::Camera* chosen) const {
  for (const host::Ref<host::Camera>& camera : _cameras) {
    if (camera) camera->SetEnabled(camera == chosen);
  }
}

void SceneSet::OnEnable() {
  // Whatever the list held before is replaced by what lies below the owner.
  _spawningPoints = AllBelow<SpawningPoint>(Owner());
  _cameras = AllBelow<host::Camera>(Owner());
}

const IdIndex<host::Ref<host::Camera>>& SceneSet::Cameras() {
  // Building it once also means that a duplicate name is logged once, not on each lookup.
  if (!mCachedCameras) mCachedCameras = ByName("camera", _cameras);
  return *mCachedCameras;
}

const IdIndex<host::Ref<SpawningPoint>>& SceneSet::SpawningPoints() {
  if (!mCachedSpawningPoints) mCachedSpawningPoints = ByName("spawning point", _spawningPoints);
  return *mCachedSpawningPoints;
}

}  // namespace Corvane::Cutscence
