/*
 * Ticks on its own thread, which sleeps until the due time under a lock that a change of schedule
 * also takes. The tick itself runs unlocked, so it can change the schedule too.
 */
#include "host/io/timer.h"

#include "host/base/log.h"

namespace host {

Timer::Timer(std::function<void()> tick)
    : tick_(std::move(tick)), thread_([this](std::stop_token stop) { Run(stop); }) {}

void Timer::Change(Duration due, Duration period) {
  const std::lock_guard lock(mutex_);
  next_ = Clock::now() + due;
  period_ = period;
  changed_.notify_one();
}

void Timer::Run(std::stop_token stop) {
  while (AwaitTick(stop)) LogExceptions(tick_);
}

bool Timer::AwaitTick(std::stop_token stop) {
  std::unique_lock lock(mutex_);
  // Past this wait, either a due time is set or a stop was requested, so the loop below can read
  // the due time.
  changed_.wait(lock, stop, [this] { return next_.has_value(); });
  while (!stop.stop_requested()) {
    const Clock::time_point due = *next_;
    if (Clock::now() >= due) {
      // Counted from now and set before the tick runs. With a period of 100 ms, a tick of 250 ms
      // is followed by one at once, and then by one 100 ms later.
      next_ = Clock::now() + period_;
      return true;
    }
    // Ends early when a change has moved the due time, and the loop then measures against the new
    // one.
    changed_.wait_until(lock, stop, due, [&] { return next_ != due; });
  }
  return false;
}

}  // namespace host
