/*
 * Describes the configuration to the host and answers questions about names, genders and clip
 * lengths. The answers come from walking the authored lists on each call, and nothing is cached,
 * so a name list is a new vector that the caller owns. Where ids repeat, the name lists keep them
 * all, while the lookups stop at the first match.
 */
#include "cutscene/model/cutscene_config.h"

#include <algorithm>

#include "cutscene/dialogue/gender.h"
#include "host/base/type.h"

namespace Corvane::Cutscence {
namespace {

// Takes the getter as a member pointer, so one loop serves all the record types. Order and
// duplicates stay as authored.
template <class Record>
std::vector<std::string> Names(const std::vector<Record>& records, const std::string& (Record::*name)() const) {
  std::vector<std::string> names;
  for (const Record& record : records) names.push_back((record.*name)());
  return names;
}

}  // namespace

void CutsceneConfig::Describe(host::Type<CutsceneConfig>& type) {
  type.Authored("_additiveEnvironmentSceneName", &CutsceneConfig::_additiveEnvironmentSceneName);
  type.Authored("_spawningPoint", &CutsceneConfig::_spawningPoint);
  type.Authored("_sceneSet", &CutsceneConfig::_sceneSet);
  type.Authored("_actors", &CutsceneConfig::_actors);
  type.Authored("_objects", &CutsceneConfig::_objects);
  type.Authored("_animations", &CutsceneConfig::_animations);
  type.Authored("_backgrounds", &CutsceneConfig::_backgrounds);
  type.Authored("_sounds", &CutsceneConfig::_sounds);

  type.Property("AdditiveEnvironmentSceneName", &CutsceneConfig::AdditiveEnvironmentSceneName);
  type.Property("SpawningPoint", &CutsceneConfig::SpawningPoint);
  type.Method("GetActorNames", &CutsceneConfig::GetActorNames);
  type.Method("GetActorGender", &CutsceneConfig::GetActorGender);
  type.Method("GetAnimationTime", &CutsceneConfig::GetAnimationTime);
}

std::vector<std::string> CutsceneConfig::GetActorNames() const { return Names(_actors, &Actor::Id); }

std::vector<std::string> CutsceneConfig::GetObjectNames() const { return Names(_objects, &CutsceneObject::Id); }

std::vector<std::string> CutsceneConfig::GetAnimationNames() const {
  return Names(_animations, &CutsceneAnimation::Id);
}

std::vector<std::string> CutsceneConfig::GetBackgroundNames() const {
  return Names(_backgrounds, &CutsceneBackground::Id);
}

// A sound has no separate id, so its event name takes that place.
std::vector<std::string> CutsceneConfig::GetSoundNames() const { return Names(_sounds, &CutsceneSound::EventName); }

// Actors "A" and "B" with a prop "C" give "A", "B", "C". An id that an actor and a prop share
// appears twice.
std::vector<std::string> CutsceneConfig::GetCutsceneObjectNames() const {
  std::vector<std::string> names = GetActorNames();
  for (const CutsceneObject& object : _objects) names.push_back(object.Id());
  return names;
}

// `Male` is also the answer for an unknown name, so the result does not show that the actor
// exists.
Actor::GenderType CutsceneConfig::GetActorGender(std::string_view actorName) const {
  return AnimatedDialogue::GenderOf(_actors, actorName);
}

float CutsceneConfig::GetAnimationTime(std::string_view animationName) const {
  const auto found = std::ranges::find(_animations, animationName, &CutsceneAnimation::Id);
  // The end test must come first, as `found` may not be dereferenced there. An entry without a
  // clip gives 0 too, even if a later entry with the same id has one.
  return found != _animations.end() && found->Animation() ? found->Animation()->Length() : 0;
}

}  // namespace Corvane::Cutscence
