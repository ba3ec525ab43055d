#pragma once

#include <string_view>

#include "cutscene/model/records.h"

namespace Corvane::Cutscence {

/// What a cutscene spawns and may use. A shared asset that never changes once loaded. Main thread only.
class CutsceneConfig final : public host::DataAsset {
 public:
  static void Describe(host::Type<CutsceneConfig>& type);

  /// Nothing loads it: the scripts open the scene.
  const std::string& AdditiveEnvironmentSceneName() const { return _additiveEnvironmentSceneName; }
  /// The name of the `CutsceneSpawningPoint` that the cutscene follows; empty for none.
  const std::string& SpawningPoint() const { return _spawningPoint; }
  /// A template with a `SceneSet` on its root.
  const std::shared_ptr<host::SceneObject>& SceneSet() const { return _sceneSet; }

  int ActorsCount() const { return static_cast<int>(_actors.size()); }
  int ObjectsCount() const { return static_cast<int>(_objects.size()); }
  int AnimationsCount() const { return static_cast<int>(_animations.size()); }
  int BackgroundsCount() const { return static_cast<int>(_backgrounds.size()); }
  int SoundsCount() const { return static_cast<int>(_sounds.size()); }

  // Null for an index out of range.
  const Actor* GetActor(int index) const { return ElementOrNull(_actors, index); }
  const CutsceneObject* GetObject(int index) const { return ElementOrNull(_objects, index); }
  const CutsceneAnimation* GetAnimation(int index) const { return ElementOrNull(_animations, index); }
  const CutsceneBackground* GetBackground(int index) const { return ElementOrNull(_backgrounds, index); }
  const CutsceneSound* GetSound(int index) const { return ElementOrNull(_sounds, index); }

  std::vector<std::string> GetActorNames() const;
  std::vector<std::string> GetObjectNames() const;
  std::vector<std::string> GetAnimationNames() const;
  std::vector<std::string> GetBackgroundNames() const;
  std::vector<std::string> GetSoundNames() const;
  /// The actors, and then the props.
  std::vector<std::string> GetCutsceneObjectNames() const;

  Actor::GenderType GetActorGender(std::string_view actorName) const;
  /// In seconds; 0 when there is no such clip.
  float GetAnimationTime(std::string_view animationName) const;

 private:
  std::string _additiveEnvironmentSceneName;
  std::string _spawningPoint;
  std::shared_ptr<host::SceneObject> _sceneSet;
  std::vector<Actor> _actors;
  std::vector<CutsceneObject> _objects;
  std::vector<CutsceneAnimation> _animations;
  std::vector<CutsceneBackground> _backgrounds;
  std::vector<CutsceneSound> _sounds;
};

}  // namespace Corvane::Cutscence
