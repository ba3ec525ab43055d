/*
 * Drives nested routines from one wait to the next. An outer coroutine is resumed only once the
 * routine it yielded has ended, and the wait reported is that of the innermost one.
 */
#include "host/base/routine.h"

namespace host {

Routine::~Routine() {
  if (handle_) handle_.destroy();
}

bool Routine::Step() {
  if (!handle_) return false;
  promise_type& promise = handle_.promise();
  while (!handle_.done() && !promise.failure) {
    if (promise.inner) {
      try {
        if (promise.inner.Step()) return true;
      } catch (const std::exception&) {
        promise.failure = std::current_exception();
        throw;
      }
      promise.inner = {};
    }
    // Yielding an empty routine sets no wait, so without this reset the previous wait would be
    // served again.
    promise.wait = NextFrame{};
    handle_.resume();
    if (promise.failure) std::rethrow_exception(promise.failure);
    if (!handle_.done() && !promise.inner) return true;
  }
  return false;
}

const Wait& Routine::Waiting() const {
  const promise_type& promise = handle_.promise();
  return promise.inner ? promise.inner.Waiting() : promise.wait;
}

}  // namespace host
