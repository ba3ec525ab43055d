/*
 * Ties the private fields of the configuration's records to the names used in authored data. Each
 * `Describe` is a static member of its record, which is what lets it take pointers to private
 * fields. No properties or methods are described, so these records are data only on this side.
 */
#include "cutscene/model/records.h"

#include "host/base/type.h"

namespace Corvane::Cutscence {

void CustomPosition::Describe(host::Type<CustomPosition>& type) {
  type.Authored("_position", &CustomPosition::_position);
  type.Authored("_rotation", &CustomPosition::_rotation);
}

void Actor::Describe(host::Type<Actor>& type) {
  type.Authored("_id", &Actor::_id);
  type.Authored("_gender", &Actor::_gender);
  type.Authored("_prefab", &Actor::_prefab);
  type.Authored("_weapons", &Actor::_weapons);
  type.Authored("_spawningPointId", &Actor::_spawningPointId);
  // The field is an optional, so an actor without a position of its own stays distinct from one
  // placed at zero.
  type.Authored("_customPosition", &Actor::_customPosition);
  // The authored name has no underscore, just as the field has none.
  type.Authored("updateWhenOffscreen", &Actor::updateWhenOffscreen);
}

// Weapons are described apart from the actor, which holds them as a list of values.
void Actor::Weapon::Describe(host::Type<Weapon>& type) {
  type.Authored("_prefab", &Weapon::_prefab);
  type.Authored("_joint", &Weapon::_joint);
}

void CutsceneObject::Describe(host::Type<CutsceneObject>& type) {
  type.Authored("_id", &CutsceneObject::_id);
  type.Authored("_prefab", &CutsceneObject::_prefab);
  type.Authored("_spawningPointId", &CutsceneObject::_spawningPointId);
  type.Authored("_customPosition", &CutsceneObject::_customPosition);
  type.Authored("_startVisible", &CutsceneObject::_startVisible);
}

void CutsceneAnimation::Describe(host::Type<CutsceneAnimation>& type) {
  type.Authored("_id", &CutsceneAnimation::_id);
  type.Authored("_animation", &CutsceneAnimation::_animation);
}

void CutsceneBackground::Describe(host::Type<CutsceneBackground>& type) {
  type.Authored("_id", &CutsceneBackground::_id);
  type.Authored("_sprite", &CutsceneBackground::_sprite);
}

void CutsceneSound::Describe(host::Type<CutsceneSound>& type) {
  // The event name is the key of a sound, where the other listed records have `_id`.
  type.Authored("_eventName", &CutsceneSound::_eventName);
  type.Authored("_sendAtStart", &CutsceneSound::_sendAtStart);
}

}  // namespace Corvane::Cutscence
