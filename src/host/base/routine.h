#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>
#include <variant>

#include "host/base/async_operation.h"

namespace host {

struct NextFrame {};
/// After this frame has been drawn, or after the next when that moment has passed.
struct EndOfFrame {};
/// Game time.
struct Seconds {
  float value;
};
/// Time that the time scale does not touch.
struct UnscaledSeconds {
  float value;
};

/// What a routine waits for.
using Wait = std::variant<NextFrame, EndOfFrame, Seconds, UnscaledSeconds, std::shared_ptr<const AsyncOperation>>;

/// A coroutine that is stepped over several frames. It does nothing until it is started (`Component::StartRoutine`)
/// or stepped by hand. Main thread only.
///
/// It yields a `Wait`, or another routine: that one starts at once, and the outer one goes on in the step in which it
/// ends. Take parameters by value, and never make a capturing lambda a coroutine: both would dangle.
class [[nodiscard]] Routine {
 public:
  struct promise_type;

  Routine() = default;
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
  Routine& operator=(Routine other) noexcept {
    std::swap(handle_, other.handle_);
    return *this;
  }
  ~Routine();

  explicit operator bool() const { return static_cast<bool>(handle_); }

  /// Runs up to the next wait. False once the routine has ended, and for an empty one. An exception from the body ends
  /// the routine and is thrown on.
  bool Step();

  /// What the last step yielded.
  const Wait& Waiting() const;

 private:
  explicit Routine(std::coroutine_handle<promise_type> handle) : handle_(handle) {}

  std::coroutine_handle<promise_type> handle_;
};

struct Routine::promise_type {
  Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
  std::suspend_always initial_suspend() noexcept { return {}; }
  std::suspend_always final_suspend() noexcept { return {}; }
  void return_void() {}
  void unhandled_exception() { failure = std::current_exception(); }

  std::suspend_always yield_value(Wait next) {
    wait = std::move(next);
    return {};
  }
  std::suspend_always yield_value(Routine routine) {
    inner = std::move(routine);
    return {};
  }

  Wait wait;
  Routine inner;
  std::exception_ptr failure;
};

}  // namespace host
