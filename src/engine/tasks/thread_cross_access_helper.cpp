#include "engine/tasks/thread_cross_access_helper.h"

#include "host/base/log.h"

namespace ZephonEngine {

void HandOffQueue::ExecuteOnMainThread(BytesAction handle, std::string param) {
  if (handle) with_bytes_.Post([handle = std::move(handle), param = std::move(param)] { handle(param); });
}

void HandOffQueue::Lane::Post(Action action) {
  const std::lock_guard lock(mutex_);
  if (closed_ || !action) return;
  next_.push_back(std::move(action));
  has_next_ = true;
}

void HandOffQueue::Lane::RunPosted() {
  if (!has_next_) return;
  {
    const std::lock_guard lock(mutex_);
    current_.swap(next_);
    has_next_ = false;
  }
  for (const Action& action : current_) {
    // An action may restart the game. Only this thread writes the flag.
    if (!closed_) host::LogExceptions(action);
  }
  current_.clear();
}

void HandOffQueue::Lane::Close() {
  // Destroyed after the lock is released: what an action captured may post as it goes.
  std::vector<Action> dropped;
  const std::lock_guard lock(mutex_);
  closed_ = true;
  dropped.swap(next_);
}

void ThreadCrossAccessHelper::Update() {
  queue_->plain_.RunPosted();
  queue_->with_bytes_.RunPosted();
}

void ThreadCrossAccessHelper::OnDestroy() {
  queue_->plain_.Close();
  queue_->with_bytes_.Close();
  MonoSingleton::OnDestroy();
}

}  // namespace ZephonEngine
