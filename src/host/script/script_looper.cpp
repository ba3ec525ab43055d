#include "host/script/script_looper.h"

#include "host/base/game_time.h"

namespace host {

void ScriptLooper::FixedUpdate() {
  if (const auto state = state_.lock()) state->CallGlobal("FixedUpdate", Time::FixedDeltaTime());
}

void ScriptLooper::Update() {
  const auto state = state_.lock();
  if (!state) return;
  // A script that fails in every frame must not starve its routines, nor the collector below.
  LogExceptions([&] { state->CallGlobal("Update", Time::DeltaTime(), Time::UnscaledDeltaTime()); });
  state->StepRoutines();
}

void ScriptLooper::LateUpdate() {
  const auto state = state_.lock();
  if (!state) return;
  LogExceptions([&] { state->CallGlobal("LateUpdate"); });
  state->StepGarbageCollector();
}

}  // namespace host
