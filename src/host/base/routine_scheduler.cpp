/*
 * Steps routines over the frames from one shared list. Each step stamps the frame and both clocks,
 * and `IsDue` measures the wait from that stamp. Stopping only sets `ended`, since the routine may
 * be in the middle of its own step; `DeleteEnded` destroys the coroutine and drops the entry
 * later, so it must run outside any step.
 */
#include "host/base/routine_scheduler.h"

#include <algorithm>

#include "host/base/game_time.h"
#include "host/base/log.h"
#include "host/base/world.h"

namespace host {

struct detail::ScheduledRoutine {
  void Step() {
    bool goes_on = false;
    LogExceptions([&] { goes_on = routine.Step(); });
    // A routine may stop itself and still yield, so an `ended` set during the step must survive
    // it. A step that throws leaves `goes_on` false and ends the routine too.
    ended = ended || !goes_on;
    frame = Time::FrameCount();
    time = Time::Now();
    unscaled_time = Time::UnscaledNow();
  }

  bool IsDue() const {
    // One run per frame here: even `Seconds{0}` waits for the next frame.
    if (ended || frame == Time::FrameCount()) return false;
    const Wait& wait = routine.Waiting();
    if (const auto* seconds = std::get_if<Seconds>(&wait)) return Time::Now() - time >= seconds->value;
    if (const auto* seconds = std::get_if<UnscaledSeconds>(&wait)) {
      return Time::UnscaledNow() - unscaled_time >= seconds->value;
    }
    if (const auto* operation = std::get_if<std::shared_ptr<const AsyncOperation>>(&wait)) {
      return !*operation || (*operation)->IsDone();
    }
    // `EndOfFrame` is left to `ResumeEndOfFrame`, which has no frame check, so a routine resumed
    // earlier in a frame can still go on at its end.
    return std::holds_alternative<NextFrame>(wait);
  }

  Routine routine;
  bool ended = false;
  // When it last ran.
  int frame = 0;
  double time = 0;
  double unscaled_time = 0;
};

bool RoutineHandle::IsRunning() const {
  const auto routine = routine_.lock();
  return routine && !routine->ended;
}

void RoutineHandle::Stop() {
  if (const auto routine = routine_.lock()) routine->ended = true;
}

RoutineScheduler& RoutineScheduler::Current() { return World::Get<RoutineScheduler>(); }

RoutineHandle RoutineScheduler::Start(Routine routine) {
  const RoutineHandle handle = Add(std::move(routine));
  RunFirstStep(handle);
  return handle;
}

RoutineHandle RoutineScheduler::Add(Routine routine) {
  return RoutineHandle(routines_.emplace_back(std::make_shared<detail::ScheduledRoutine>(std::move(routine))));
}

void RoutineScheduler::RunFirstStep(const RoutineHandle& handle) { handle.routine_.lock()->Step(); }

// Both walks go by index, because a step may start further routines.
void RoutineScheduler::ResumeDue() {
  // The count is taken once, so routines added during the walk are not visited until the next one.
  for (std::size_t i = 0, count = routines_.size(); i < count; ++i) {
    if (routines_[i]->IsDue()) routines_[i]->Step();
  }
}

void RoutineScheduler::ResumeEndOfFrame() {
  for (std::size_t i = 0, count = routines_.size(); i < count; ++i) {
    detail::ScheduledRoutine& scheduled = *routines_[i];
    if (!scheduled.ended && std::holds_alternative<EndOfFrame>(scheduled.routine.Waiting())) scheduled.Step();
  }
}

void RoutineScheduler::DeleteEnded() {
  // The coroutines go first, on their own: the destructors of their locals may start or stop routines.
  for (std::size_t i = 0; i < routines_.size(); ++i) {
    if (routines_[i]->ended) routines_[i]->routine = {};
  }
  // Tests the coroutine, not `ended`: a destructor above may have stopped a routine that the loop
  // had already passed. That one stays listed until the next call.
  std::erase_if(routines_, [](const auto& scheduled) { return !scheduled->routine; });
}

void RoutineScheduler::Shutdown() {
  for (const auto& scheduled : routines_) scheduled->ended = true;
  DeleteEnded();
}

}  // namespace host
