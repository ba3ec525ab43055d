#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

namespace host {

/// Calls a function periodically, in real time, on a background thread. Ticks never overlap, and those that a slow one
/// made it miss are not made up for. What a tick throws is logged.
class Timer {
 public:
  using Duration = std::chrono::milliseconds;

  /// Silent until the first `Change`.
  explicit Timer(std::function<void()> tick);
  /// Waits for a running tick, so the tick itself must not destroy the timer.
  ~Timer() = default;

  /// The next tick comes after `due`, and then one every `period`. Any thread may call it, the tick too.
  void Change(Duration due, Duration period);

 private:
  using Clock = std::chrono::steady_clock;

  void Run(std::stop_token stop);
  /// False when the timer is being destroyed.
  bool AwaitTick(std::stop_token stop);

  const std::function<void()> tick_;
  std::mutex mutex_;
  std::condition_variable_any changed_;
  std::optional<Clock::time_point> next_;
  Duration period_{};
  std::jthread thread_;
};

}  // namespace host
