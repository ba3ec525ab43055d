#pragma once

#include <atomic>
#include <exception>
#include <functional>
#include <memory>
#include <optional>

#include "host/io/worker_pool.h"

namespace host {

/// A value that a worker is making. Dropping this abandons the work. The main thread owns it.
template <class T>
class Background {
 public:
  explicit Background(std::function<T()> make) {
    WorkerPool::Queue([weak = std::weak_ptr(state_), make = std::move(make)] {
      const std::shared_ptr<State> state = weak.lock();
      if (!state) return;
      try {
        state->value = make();
      } catch (const std::exception&) {
        state->failure = std::current_exception();
      }
      state->done = true;
    });
  }

  bool IsDone() const { return state_->done; }

  /// Once, when it is done. Throws what the work threw.
  T Take() {
    if (state_->failure) std::rethrow_exception(state_->failure);
    return std::move(state_->value.value());
  }

 private:
  struct State {
    std::optional<T> value;
    std::exception_ptr failure;
    std::atomic<bool> done{false};
  };

  std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace host
