/*
 * Drives one frame from start to finish by weaving phase handlers between the stage's callback
 * lists and the routine scheduler. The loop, stage and scheduler are looked up once, and a flag on
 * the loop rejects a nested frame. Handlers are wrapped when they subscribe, so one that throws is
 * logged on its own and the rest of its phase still runs.
 */
#include "host/scene/frame_loop.h"

#include "host/base/game_time.h"
#include "host/base/log.h"
#include "host/base/main_thread.h"
#include "host/base/world.h"
#include "host/scene/stage.h"

namespace host {

void FrameLoop::RunFrame(float unscaled_seconds) {
  FrameLoop& loop = World::Get<FrameLoop>();
  Stage& stage = Stage::Current();
  RoutineScheduler& routines = RoutineScheduler::Current();
  if (std::exchange(loop.in_frame_, true)) throw std::logic_error("a frame cannot run inside a frame");

  Time::BeginFrame(unscaled_seconds);
  MainThread::RunPosted();
  loop.Raise(FramePhase::Input);
  stage.RunCallbacks(FrameCallback::Start);
  while (Time::NextFixedStep()) stage.RunCallbacks(FrameCallback::FixedUpdate);
  stage.RunCallbacks(FrameCallback::Update);
  routines.ResumeDue();
  loop.Raise(FramePhase::Animators);
  loop.Raise(FramePhase::Timelines);
  loop.Raise(FramePhase::Tweens);
  loop.Raise(FramePhase::Particles);
  stage.RunCallbacks(FrameCallback::LateUpdate);
  loop.Raise(FramePhase::Cameras);
  loop.Raise(FramePhase::Layout);
  loop.Raise(FramePhase::Draw);
  routines.ResumeEndOfFrame();
  stage.DestroyPending();
  loop.Raise(FramePhase::End);

  // Memory is released only after the End handlers, so objects destroyed earlier in the frame can
  // still be reached by pointer until here.
  routines.DeleteEnded();
  World::DeleteDropped();
  stage.FreeDestroyed();
  loop.in_frame_ = false;
}

Subscription FrameLoop::Subscribe(FramePhase phase, std::function<void()> handler) {
  return World::Get<FrameLoop>().phases_[static_cast<int>(phase)].Add(
      [handler = std::move(handler)] { LogExceptions(handler); });
}

void FrameLoop::Unsubscribe(FramePhase phase, Subscription subscription) {
  if (FrameLoop* loop = World::Find<FrameLoop>()) loop->phases_[static_cast<int>(phase)].Remove(subscription);
}

}  // namespace host
