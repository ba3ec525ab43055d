/*
 * Plays actor animations, shows or hides objects, turns actors or objects and posts sounds. Only
 * the animation step takes time, with one countdown before the clip and one from its start; the
 * others here finish inside the call.
 */
#include "cutscene/steps/stage_controllers.h"

#include "presentation/sound/sound_manager.h"

namespace Corvane::Cutscence::Controllers {

void ChangeActorAnimationController::Process(const Steps::ChangeActorAnimation& step) {
  StartCountdown(step.DelayBefore(), [this, &step] { Play(step); });
}

void ChangeActorAnimationController::Play(const Steps::ChangeActorAnimation& step) {
  CutsceneGameObject* const actor = mScenario->TryGetActor(step.ActorId());
  if (!actor) return FailThenWarn("Actor not found");
  const auto clip = mScenario->TryGetAnimation(step.AnimationId());
  if (!clip) return FailThenWarn("Animation not found");
  actor->PlayAnimation(clip, step.CrossFade());
  // With a clip of 1.2 seconds and a DelayAfter of 0.5, the step ends 1.2 seconds after the clip
  // starts if it waits for the end, else after 0.5.
  FinishAfter(step.WaitEndAnimation() ? clip->Length() : step.DelayAfter());
}

void ChangeObjectVisibilityController::Process(const Steps::ChangeObjectVisibility& step) {
  const CutsceneGameObject* const object = mScenario->TryGetObject(step.ObjectId());
  if (object) object->Owner().SetActive(step.Visibility());
  FinishStep(object != nullptr);
}

void ChangeRotationController::Process(const Steps::ChangeRotation& step) {
  const CutsceneGameObject* target = mScenario->TryGetActor(step.CutsceneObjectId());
  // An id that names both an actor and an object turns the actor.
  if (!target) target = mScenario->TryGetObject(step.CutsceneObjectId());
  if (!target) return FailThenWarn("Actor or Object not found");
  target->GetTransform().SetLocalEulerAngles(step.Rotation());
  target->ClearClothTransformMotion();
  FinishStep(true);
}

void SendSoundController::Process(const Steps::SendSoundEvent& step) {
  if (step.SoundEvent().empty() || !host::SoundEngine::Current().IsInitialized()) return FinishStep(false);
  // The step does not wait for the sound to end.
  SoundManager::Instance().PostEvent(step.SoundEvent(), mCutscenePlayer->Owner());
  FinishStep(true);
}

}  // namespace Corvane::Cutscence::Controllers
