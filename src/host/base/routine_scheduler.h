#pragma once

#include <memory>
#include <vector>

#include "host/base/routine.h"

namespace host {

namespace detail {
struct ScheduledRoutine;
}

/// Watches a started routine without owning it. Dropping the handle leaves the routine running. Main thread only.
class RoutineHandle {
 public:
  RoutineHandle() = default;

  bool IsRunning() const;

  /// The routine is never resumed again; it may be the caller. Its locals are destroyed at the end of the frame.
  void Stop();

 private:
  friend class RoutineScheduler;
  explicit RoutineHandle(const std::shared_ptr<detail::ScheduledRoutine>& routine) : routine_(routine) {}

  std::weak_ptr<detail::ScheduledRoutine> routine_;
};

/// Owns the started routines and resumes them, in starting order, when their waits are over. An exception from a step
/// is logged and ends that routine. Main thread only.
class RoutineScheduler {
 public:
  static RoutineScheduler& Current();

  /// Starts a routine that has no host: it runs until it ends or is stopped. The first step runs inside this call.
  RoutineHandle Start(Routine routine);

  /// `Start` in two halves, for a host that must know the handle before the first step can stop the routine.
  RoutineHandle Add(Routine routine);
  void RunFirstStep(const RoutineHandle& handle);

  // For the frame loop.
  void ResumeDue();
  void ResumeEndOfFrame();
  void DeleteEnded();

  void Shutdown();

 private:
  std::vector<std::shared_ptr<detail::ScheduledRoutine>> routines_;
};

}  // namespace host
