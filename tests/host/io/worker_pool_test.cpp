/*
 * Fills the pool with jobs that block, fail or wait for the world's end, and watches them through
 * atomics while the main thread runs frames.
 */
#include "host/io/worker_pool.h"

#include <latch>

#include "host/base/main_thread.h"
#include "support/world_test.h"

namespace host {
namespace {

using WorkerPoolTest = test::WorldTest;

void AwaitWorldEnd() {
  std::mutex mutex;
  std::unique_lock lock(mutex);
  // The predicate stays false and nobody notifies, so only the stop request ends the wait.
  std::condition_variable_any().wait(lock, World::StopToken(), [] { return false; });
}

TEST_F(WorkerPoolTest, RunsFifteenAtOnceAndWithdrawsOnlyWhatWaits) {
  std::atomic<int> started = 0;
  std::atomic<int> ended = 0;
  std::latch release(1);
  std::vector<JobId> jobs;
  for (int i = 0; i < WorkerPool::kThreads + 2; ++i) {
    jobs.push_back(WorkerPool::Queue([&] {
      ++started;
      release.wait();
      ++ended;
    }));
  }
  EXPECT_TRUE(RunUntil([&] { return started == WorkerPool::kThreads; }));
  EXPECT_FALSE(WorkerPool::Withdraw(jobs.front()));
  // Of the two jobs beyond the thread count, the last is still queued and can be taken back. The
  // other runs after the release, which makes kThreads + 1.
  EXPECT_TRUE(WorkerPool::Withdraw(jobs.back()));
  release.count_down();
  EXPECT_TRUE(RunUntil([&] { return ended == WorkerPool::kThreads + 1; }));
  EndWorld();
  EXPECT_EQ(started, WorkerPool::kThreads + 1);
}

TEST_F(WorkerPoolTest, LogsAFailureAndReleasesTheJobOnTheMainThread) {
  std::optional<bool> released_on_main;
  // A shared_ptr with a deleter calls it even for a null pointer. Once moved into the job, it
  // tells when and on which thread the job is released.
  std::shared_ptr<void> captured(nullptr, [&](void*) { released_on_main = MainThread::IsCurrent(); });
  WorkerPool::Queue([captured = std::move(captured)] { throw std::runtime_error("job failed"); });
  ASSERT_TRUE(RunUntil([&] { return released_on_main.has_value(); }));
  EXPECT_TRUE(*released_on_main);
  EXPECT_THAT(Errors(), testing::ElementsAre("job failed"));
}

TEST_F(WorkerPoolTest, TheWorldsEndJoinsRunningJobs) {
  std::atomic<int> stage = 0;
  WorkerPool::Queue([&] {
    stage = 1;
    AwaitWorldEnd();
    stage = 2;
  });
  EXPECT_TRUE(RunUntil([&] { return stage == 1; }));
  // The stop must be requested before the join, or the job would wait forever.
  EndWorld();
  EXPECT_EQ(stage, 2);
}

}  // namespace
}  // namespace host
