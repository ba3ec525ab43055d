#pragma once

#include <functional>
#include <memory>

#include "cutscene/model/scenario_script.h"
#include "cutscene/model/scene_set.h"
#include "cutscene/player/cutscene_game_object.h"

namespace Corvane::Cutscence {

/// What one playback of a script has spawned and indexed. Its player and its preparation share it. Main thread only.
class Scenario final : public std::enable_shared_from_this<Scenario> {
 public:
  using ErrorHandler = std::function<void(const std::string&)>;

  /// `onError` hears of each missing template. The preparation goes on without it.
  Scenario(std::shared_ptr<ScenarioScript> script, host::Transform& root, ErrorHandler onError);

  /// The preparation: one stage in each of the next six frames, and `onReady` after the last.
  host::Routine Init(std::function<void()> onReady) { return Prepare(shared_from_this(), std::move(onReady)); }
  bool IsReady() const { return mIsReady; }

  const ScenarioScript& Script() const { return *mScenarioScript; }
  /// Null before it has been spawned, and once it is gone.
  Cutscence::SceneSet* SceneSet() const { return mCurrentSceneSet.Get(); }

  // Null when there is none.
  CutsceneGameObject* TryGetActor(std::string_view actorId) const { return mActors.Find(actorId).Get(); }
  CutsceneGameObject* TryGetObject(std::string_view objectId) const { return mObjects.Find(objectId).Get(); }
  std::shared_ptr<host::AnimationClip> TryGetAnimation(std::string_view animationId) const {
    return mAnimations.Find(animationId);
  }
  const CutsceneBackground* TryGetBackground(std::string_view backgroundId) const {
    return mBackgrounds.Find(backgroundId);
  }

  /// In spawning order.
  const std::vector<std::string>& GetActorNames() const { return mActors.Ids(); }

  /// Destroys all that it spawned, at the end of the frame.
  void Clear();

 private:
  using Spawned = IdIndex<host::Ref<CutsceneGameObject>>;

  static host::Routine Prepare(std::shared_ptr<Scenario> self, std::function<void()> onReady);

  void LoadEnvironment() {}
  void SpawnSceneSet();
  void SpawnActors();
  void SpawnObjects();
  void IndexAnimations();
  void IndexBackgrounds();

  /// Null when the actor or prop cannot be spawned.
  template <class Record>
  host::SceneObject* Spawn(const Record& record, Spawned& index);
  void Place(host::Transform& transform, std::string_view spawningPointId,
             const std::optional<CustomPosition>& customPosition) const;

  const std::shared_ptr<ScenarioScript> mScenarioScript;
  const host::Ref<host::Transform> mRoot;
  const ErrorHandler mOnError;
  bool mIsReady = false;
  host::Ref<Cutscence::SceneSet> mCurrentSceneSet;
  Spawned mActors{"actor"};
  Spawned mObjects{"object"};
  IdIndex<std::shared_ptr<host::AnimationClip>> mAnimations{"animation"};
  IdIndex<const CutsceneBackground*> mBackgrounds{"background"};
};

}  // namespace Corvane::Cutscence
