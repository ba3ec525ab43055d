/*
 * Builds what a script needs in the scene and takes it down again. Prepare runs its stages in a
 * fixed order: the scene set comes before the actors and props, which are spawned below it and
 * placed at its points. Missing templates are reported through mOnError while the rest carries on.
 * mCurrentSceneSet also tells Spawn whether to go on, since Clear empties it and a callback during
 * spawning may lead there.
 */
#include "cutscene/player/scenario.h"

#include "host/graphics/skinned_mesh_renderer.h"

namespace Corvane::Cutscence {
namespace {

constexpr std::string_view kCustomPoint = "Custom";

void AttachWeapons(const Actor& actor, const host::Transform& body) {
  for (int i = 0; i < actor.WeaponCount(); ++i) {
    const Actor::Weapon& weapon = *actor.GetWeapon(i);
    // A weapon without a prefab, or whose joint is not found below the body, is skipped without a
    // report.
    host::Transform* const joint = weapon.Prefab() ? body.FindDescendant(weapon.Joint()) : nullptr;
    if (joint) weapon.Prefab()->Instantiate(joint);
  }
}

}  // namespace

Scenario::Scenario(std::shared_ptr<ScenarioScript> script, host::Transform& root, ErrorHandler onError)
    : mScenarioScript(std::move(script)), mRoot(root), mOnError(std::move(onError)) {}

void Scenario::Clear() {
  if (mCurrentSceneSet) mCurrentSceneSet->Owner().Destroy();
  mCurrentSceneSet = nullptr;
  for (Spawned* spawned : {&mActors, &mObjects}) {
    // One by one, since a script may have moved them out of the set.
    for (const std::string& id : spawned->Ids()) {
      if (const auto object = spawned->Find(id)) object->Owner().Destroy();
    }
    spawned->Clear();
  }
  mAnimations.Clear();
  mBackgrounds.Clear();
}

// The routine takes its shared pointer by value, so the scenario outlives a player that lets go of
// it while a stage is running.
host::Routine Scenario::Prepare(std::shared_ptr<Scenario> self, std::function<void()> onReady) {
  static constexpr std::array kStages{&Scenario::LoadEnvironment, &Scenario::SpawnSceneSet,
                                      &Scenario::SpawnActors,     &Scenario::SpawnObjects,
                                      &Scenario::IndexAnimations, &Scenario::IndexBackgrounds};
  for (const auto stage : kStages) {
    // The wait comes before the stage, so nothing is spawned inside the call that starts the
    // routine, and each stage gets a frame to itself.
    co_yield host::NextFrame{};
    std::invoke(stage, *self);
  }
  // Set before the callback, because the player's handler returns at once when IsReady is false.
  self->mIsReady = true;
  onReady();
}

void Scenario::SpawnSceneSet() {
  const auto& prefab = Script().Config().SceneSet();
  // A prefab that lacks the SceneSet component counts as missing too, and is not instantiated.
  const bool usable = prefab && prefab->GetComponent<Cutscence::SceneSet>();
  // An empty set stands in for a missing one, so that the cutscene still reaches the end that the scripts wait for.
  host::SceneObject& set =
      usable ? prefab->Instantiate(mRoot.Get()) : host::SceneObject::Create("SceneSet", mRoot.Get());
  mCurrentSceneSet = set.GetOrAddComponent<Cutscence::SceneSet>();
  mCurrentSceneSet->DisableCameras();
  // Reported last, when the set is already recorded: a handler that stops the player then has
  // Clear destroy it, and no set is spawned afterwards.
  if (!usable) mOnError(fmt::format("Scenario \"{}\" has no scene set", Script().Name()));
}

void Scenario::SpawnActors() {
  const CutsceneConfig& config = Script().Config();
  for (int i = 0; i < config.ActorsCount(); ++i) {
    const Actor& actor = *config.GetActor(i);
    host::SceneObject* const instance = Spawn(actor, mActors);
    if (!instance) continue;
    auto* const skin = instance->GetComponent<host::SkinnedMeshRenderer>();
    if (skin && actor.UpdateWhenOffscreen()) skin->update_when_offscreen = true;
    AttachWeapons(actor, instance->GetTransform());
  }
}

void Scenario::SpawnObjects() {
  const CutsceneConfig& config = Script().Config();
  for (int i = 0; i < config.ObjectsCount(); ++i) {
    const CutsceneObject& object = *config.GetObject(i);
    // Visibility is applied after Spawn has placed and indexed the prop, so a hidden one can still
    // be found by its id.
    if (host::SceneObject* const instance = Spawn(object, mObjects)) instance->SetActive(object.StartVisible());
  }
}

void Scenario::IndexAnimations() {
  const CutsceneConfig& config = Script().Config();
  for (int i = 0; i < config.AnimationsCount(); ++i) {
    mAnimations.Add(config.GetAnimation(i)->Id(), config.GetAnimation(i)->Animation());
  }
}

void Scenario::IndexBackgrounds() {
  const CutsceneConfig& config = Script().Config();
  // The index holds plain pointers to the script's own records; mScenarioScript keeps the script
  // alive as long as this object.
  for (int i = 0; i < config.BackgroundsCount(); ++i)
    mBackgrounds.Add(config.GetBackground(i)->Id(), config.GetBackground(i));
}

// The id is tested before anything is instantiated, so a refused one leaves no stray object
// behind.
template <class Record>
host::SceneObject* Scenario::Spawn(const Record& record, Spawned& index) {
  // The set is gone when something that an earlier entry caused has stopped the player.
  if (!mCurrentSceneSet || !index.Admits(record.Id())) return nullptr;
  if (!record.Prefab()) {
    mOnError(fmt::format("Scenario \"{}\" has no template for \"{}\"", Script().Name(), record.Id()));
    return nullptr;
  }
  host::SceneObject& instance = record.Prefab()->Instantiate(&mCurrentSceneSet->GetTransform());
  // Instantiating may run code that stops the player or destroys the new object, so both are
  // tested again before either is used.
  if (!mCurrentSceneSet || instance.IsDestroyed()) return nullptr;
  Place(instance.GetTransform(), record.SpawningPointId(), record.CustomPosition());
  auto& handle = instance.AddComponent<CutsceneGameObject>();
  handle.CutsceneObjectId = record.Id();
  index.Add(record.Id(), handle);
  return &instance;
}

void Scenario::Place(host::Transform& transform, std::string_view spawningPointId,
                     const std::optional<CustomPosition>& customPosition) const {
  // An empty name and "Custom" mean the same. Without a custom position, or with a point name that
  // the set does not know, the object keeps the pose it was instantiated with.
  if (spawningPointId.empty() || spawningPointId == kCustomPoint) {
    if (!customPosition) return;
    transform.SetPosition(customPosition->Position());
    transform.SetEulerAngles(customPosition->Rotation());
  } else if (const SpawningPoint* point = mCurrentSceneSet->TryGetSpawningPoint(spawningPointId)) {
    transform.SetPosition(point->GetTransform().Position());
    transform.SetRotation(point->GetTransform().Rotation());
  }
}

}  // namespace Corvane::Cutscence
