/*
 * Keeps a cloth calm while its object moves by clearing the transform motion in every Update.
 * ClothJittering also runs two timers from Awake on: one switches the cloth back on, the other
 * ends its finer solving. The launcher variant has no timers and leaves the switching to a routine
 * that is started from outside.
 */
#include "presentation/rendering/cloth/cloth_jittering.h"

#include "host/base/game_time.h"
#include "host/base/type.h"
#include "host/scene/scene_object.h"

namespace {

/// Counts a timer down by this frame. True in the one frame in which it runs out.
bool RunsOut(float& timer, bool& done) {
  if (done) return false;
  timer -= host::Time::DeltaTime();
  // A timer of 0.25 s with frames of 0.1 s goes to 0.15, 0.05 and -0.05, so it runs out in the
  // third frame.
  done = timer < 0;
  return done;
}

}  // namespace

void ClothJittering::Describe(host::Type<ClothJittering>& type) {
  type.Authored("_lockTime", &ClothJittering::_lockTime);
  type.Authored("_preloadedTime", &ClothJittering::_preloadedTime);
  type.Authored("_targetClothFrequency", &ClothJittering::_targetClothFrequency);
}

void ClothJittering::Awake() {
  _clothComponent = Owner().GetComponent<host::Cloth>();
  if (!_clothComponent) return;
  _warmUp.emplace(*_clothComponent, _targetClothFrequency);
  _clothComponent->SetEnabled(false);
  _timer = _preloadedTime;
  _lockTimer = _lockTime;
}

void ClothJittering::Update() {
  if (!_clothComponent) return;
  // With the default times the cloth comes on after 0.25 s and is solved at 200 until 0.75 s; the
  // reset then gives its own frequency back.
  if (RunsOut(_timer, _preloaded)) _warmUp.reset();
  if (RunsOut(_lockTimer, _prelocked)) _clothComponent->SetEnabled(true);
  _clothComponent->ClearTransformMotion();
}

void ClothJitteringForLauncher::Describe(host::Type<ClothJitteringForLauncher>& type) {
  type.Authored("switchTime", &ClothJitteringForLauncher::switchTime);
}

host::Routine ClothJitteringForLauncher::switchCloth() {
  if (cloth) cloth->SetEnabled(false);
  co_yield host::UnscaledSeconds{switchTime};
  // Tested again, because the cloth may have gone during the wait.
  if (cloth) cloth->SetEnabled(true);
}

void ClothJitteringForLauncher::Start() { cloth = Owner().GetComponent<host::Cloth>(); }

void ClothJitteringForLauncher::Update() {
  if (cloth) cloth->ClearTransformMotion();
}
