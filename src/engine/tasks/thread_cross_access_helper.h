#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/tasks/mono_singleton.h"

namespace ZephonEngine {

/// Actions on their way to the main thread. Any thread may post. In one frame the plain actions run first, then those
/// with bytes, each kind in posting order; one that throws is logged, and the rest still run.
class HandOffQueue {
 public:
  using Action = std::function<void()>;
  using BytesAction = std::function<void(const std::string& bytes)>;

  void ExecuteOnMainThread(Action handle) { plain_.Post(std::move(handle)); }
  void ExecuteOnMainThread(BytesAction handle, std::string param);

 private:
  friend class ThreadCrossAccessHelper;

  class Lane {
   public:
    void Post(Action action);
    void RunPosted();
    /// Drops what is queued, and whatever is posted later.
    void Close();

   private:
    std::mutex mutex_;
    std::vector<Action> next_;
    std::vector<Action> current_;
    std::atomic<bool> has_next_{false};
    bool closed_ = false;
  };

  Lane plain_;
  Lane with_bytes_;
};

/// Runs, in its update, what other threads have posted. A restart destroys it and drops what is still queued.
///
/// Main thread only, because the component may be destroyed at any time: another thread posts through `Queue()`, which
/// stays safe to use afterwards.
class ThreadCrossAccessHelper final : public MonoSingleton<ThreadCrossAccessHelper> {
 public:
  const std::shared_ptr<HandOffQueue>& Queue() const { return queue_; }

  void ExecuteOnMainThread(HandOffQueue::Action handle) { queue_->ExecuteOnMainThread(std::move(handle)); }
  void ExecuteOnMainThread(HandOffQueue::BytesAction handle, std::string param) {
    queue_->ExecuteOnMainThread(std::move(handle), std::move(param));
  }

 private:
  void Update() override;
  void OnDestroy() override;

  const std::shared_ptr<HandOffQueue> queue_ = std::make_shared<HandOffQueue>();
};

}  // namespace ZephonEngine
