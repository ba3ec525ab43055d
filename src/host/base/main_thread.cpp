/*
 * Queues actions from any thread and runs them, in order, on the thread that drains the queue.
 */
#include "host/base/main_thread.h"

#include "host/base/log.h"
#include "host/base/world.h"

namespace host {

bool MainThread::IsCurrent() { return World::Get<MainThread>().id_ == std::this_thread::get_id(); }

void MainThread::Post(std::function<void()> action) {
  MainThread& main = World::Get<MainThread>();
  const std::lock_guard lock(main.mutex_);
  main.posted_.push_back(std::move(action));
}

void MainThread::RunPosted() {
  MainThread& main = World::Get<MainThread>();
  std::vector<std::function<void()>> batch;
  {
    const std::lock_guard lock(main.mutex_);
    // Taking the whole batch lets actions run without the lock. They may post again; that waits
    // for the next call.
    batch.swap(main.posted_);
  }
  for (const auto& action : batch) LogExceptions(action);
}

}  // namespace host
