/*
 * Hands queued jobs to a fixed set of threads, oldest first, with one lock over the queue, the
 * threads and the stop flag. Workers sleep until there is a job or a shutdown, run the job
 * unlocked, and then pass it to the main thread to be destroyed.
 */
#include "host/io/worker_pool.h"

#include <algorithm>

#include "host/base/log.h"
#include "host/base/main_thread.h"
#include "host/base/world.h"

namespace host {

JobId WorkerPool::Queue(std::function<void()> job) {
  WorkerPool& pool = World::Get<WorkerPool>();
  const std::lock_guard lock(pool.mutex_);
  if (pool.stopped_ || !job) return JobId::None;

  // Numbers only grow, so the map's order is the order of arrival. Counting before use leaves 0
  // for None.
  const auto id = static_cast<JobId>(++pool.last_id_);
  pool.waiting_.emplace(id, std::move(job));
  while (pool.threads_.size() < kThreads) pool.threads_.emplace_back(&WorkerPool::Work, &pool);
  pool.wake_.notify_one();
  return id;
}

bool WorkerPool::Withdraw(JobId id) {
  WorkerPool& pool = World::Get<WorkerPool>();
  Jobs::node_type withdrawn;  // Outlives the lock: what the job captured may call the pool as it goes.
  const std::lock_guard lock(pool.mutex_);
  withdrawn = pool.waiting_.extract(id);
  // Empty when the job has been taken already, was withdrawn before, or never existed.
  return !withdrawn.empty();
}

int WorkerPool::ThreadNumber() {
  WorkerPool& pool = World::Get<WorkerPool>();
  const std::lock_guard lock(pool.mutex_);
  const auto found = std::ranges::find(pool.threads_, std::this_thread::get_id(), &std::thread::get_id);
  // The thread at index 0 is number 1, which leaves 0 for threads outside the pool.
  return found == pool.threads_.end() ? 0 : static_cast<int>(found - pool.threads_.begin()) + 1;
}

void WorkerPool::Shutdown() {
  // Declared outside the locked block, so that the dropped jobs are destroyed after the lock is
  // released and the threads are joined.
  Jobs dropped;
  std::vector<std::thread> threads;
  {
    const std::lock_guard lock(mutex_);
    stopped_ = true;
    dropped.swap(waiting_);
    threads.swap(threads_);
  }
  wake_.notify_all();
  // Joined without the lock, which each worker needs once more to see the stop flag.
  for (std::thread& thread : threads) thread.join();
}

void WorkerPool::Work() {
  while (std::function<void()> job = Take()) {
    LogExceptions(job);
    // The empty function only carries the job along, so that its captures are destroyed on the
    // main thread.
    MainThread::Post([release = std::move(job)] {});
  }
}

std::function<void()> WorkerPool::Take() {
  std::unique_lock lock(mutex_);
  wake_.wait(lock, [this] { return stopped_ || !waiting_.empty(); });
  // A stop comes before any waiting job. The empty function ends the worker's loop.
  if (stopped_) return nullptr;
  return std::move(waiting_.extract(waiting_.begin()).mapped());
}

}  // namespace host
