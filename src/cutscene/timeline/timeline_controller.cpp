/*
 * Passes script calls on to the timeline player on the same object. OnEnable looks that player up,
 * so until then the calls do nothing, the time is 0 and the timeline counts as finished. Awake
 * separately mutes ambient sound when the sound manager's setting asks for it.
 */
#include "cutscene/timeline/timeline_controller.h"

#include "host/audio/sound_emitter.h"
#include "host/base/type.h"
#include "presentation/sound/sound_manager.h"

namespace Corvane::Timeline {
namespace {

constexpr double kFinishedWithinSeconds = 1;

}  // namespace

void TimelineController::Describe(host::Type<TimelineController>& type) {
  type.Property("Time", &TimelineController::Time);
  type.Property("Finished", &TimelineController::Finished);
  type.Method("Pause", &TimelineController::Pause);
  type.Method("Resume", &TimelineController::Resume);
  type.Method("GoTo", &TimelineController::GoTo);
  type.Method("SkipAll", &TimelineController::SkipAll);
}

void TimelineController::Pause() const {
  if (_timeline) _timeline->Pause();
}

void TimelineController::Resume() const {
  if (_timeline) _timeline->Resume();
}

void TimelineController::GoTo(double seconds) const {
  if (!_timeline) return;
  // The jump happens while paused, and Play then starts from the new time.
  _timeline->Pause();
  _timeline->SetCurrentTime(seconds);
  _timeline->Play();
}

void TimelineController::SkipAll() const {
  if (!_timeline) return;
  _timeline->Pause();
  _timeline->SetCurrentTime(_timeline->Duration());
}

bool TimelineController::Finished() const {
  // A 10-second timeline is finished once past 9 seconds, and one shorter than a second from the
  // outset. The null test must come first, as the rest uses the player.
  return !_timeline || _timeline->Duration() - Time() < kFinishedWithinSeconds ||
         (Time() == 0 && !_timeline->IsPlaying());
}

void TimelineController::Awake() {
  if (!SoundManager::Instance().IsCloseTheClickSound()) return;
  for (const auto* ambient : host::SceneObject::FindComponents<host::AmbientSound>()) {
    SoundManager::Instance().SetVolume(0, ambient->Owner());
  }
}

void TimelineController::OnEnable() { _timeline = Owner().GetComponent<host::TimelinePlayer>(); }

}  // namespace Corvane::Timeline
