/*
 * Drives coroutine tasks, thread jobs and the main-thread queue, and compares traces or counts
 * with what should have run. The traced task writes letters to a string as it steps and ends, so
 * one comparison shows both the order and the number of calls. The gated job blocks on a
 * semaphore, which lets a test act while the job is surely unfinished. The last tests pass actions
 * through the queue and read a load switch from Lua.
 */
#include <semaphore>

#include "engine/tasks/asyn_task.h"
#include "engine/tasks/coroutine_task.h"
#include "engine/tasks/thread_cross_access_helper.h"
#include "support/engine_test.h"

namespace ZephonEngine {
namespace {

using testing::ElementsAre;

/// Takes three steps. Its trace has a "s" for each, a "F" for `OnFinished` and a "C" for `OnCanceled`.
class TracedTask final : public CoroutineTask {
 public:
  std::string trace;
  std::function<void()> on_step = [] {};
  std::function<void()> on_finished = [] {};

 private:
  host::Routine CoroutineMethod() override {
    for (int step = 0; step < 3; ++step) {
      // There is no yield before the first step: with three steps and two yields, the body ends in
      // the same frame as its last step, so "ss" is followed by "sF" within one frame.
      if (step > 0) co_yield host::NextFrame{};
      trace += 's';
      on_step();
    }
  }
  void OnFinished() override {
    trace += 'F';
    on_finished();
  }
  void OnCanceled() override { trace += 'C'; }
};

class CoroutineTaskTest : public test::EngineTest {
 protected:
  std::string After(int frames) {
    RunFrames(frames);
    return task->trace;
  }

  std::shared_ptr<TracedTask> task = std::make_shared<TracedTask>();
};

TEST_F(CoroutineTaskTest, StepsOnceAFrameFromTheNextExceptWhilePaused) {
  task->Run();
  task->Run();
  // Neither a second run nor a reset may disturb a task that is already under way, or the trace
  // would show extra steps.
  task->ResetStatus();
  EXPECT_EQ(After(0), "");
  EXPECT_EQ(After(1), "s");
  task->Pause();
  EXPECT_EQ(After(3), "s");
  task->Continue();
  EXPECT_EQ(After(2), "sssF");
  task->Run();
  EXPECT_EQ(After(2), "sssF");
}

TEST_F(CoroutineTaskTest, ARequestToCancelHoldsUntilAReset) {
  task->RequiredCancel();
  task->Run();
  task->Pause();
  EXPECT_EQ(After(1), "C");
  EXPECT_TRUE(task->Finished());
  task->ResetStatus();
  task->Run();
  EXPECT_EQ(After(3), "CsssF");
}

TEST_F(CoroutineTaskTest, ACancelFromTheLastStepIsNotAlsoAFinish) {
  task->on_step = [&] {
    if (task->trace == "sss") task->CancelNow();
  };
  task->Run();
  EXPECT_EQ(After(5), "sssC");
}

TEST_F(CoroutineTaskTest, ARunStartedFromTheFinishCanBeCancelled) {
  task->on_finished = [&] {
    task->ResetStatus();
    task->Run();
  };
  task->Run();
  // Three frames give "sssF"; the run started inside the finish takes its first step in the
  // fourth.
  EXPECT_EQ(After(4), "sssFs");
  task->CancelNow();
  EXPECT_EQ(After(4), "sssFsC");
}

TEST_F(CoroutineTaskTest, ABodyThatThrowsStillEnds) {
  task->on_step = [] { throw std::runtime_error("broken"); };
  task->Run();
  EXPECT_EQ(After(3), "sF");
  EXPECT_EQ(CountLogged("broken"), 1);
}

TEST_F(CoroutineTaskTest, KeepsItselfAliveUntilItsRootIsDroppedAndThenCallsNoHook) {
  int finished = 0;
  task->on_finished = [&] { ++finished; };
  task->Run();
  // Moves the test's own pointer out, so from here on the test does not keep the task alive; the
  // Ref only observes whether it still exists.
  const host::Ref<TracedTask> watched = std::exchange(task, nullptr);
  RunFrames(2);
  EXPECT_EQ(watched->trace, "ss");
  EngineSystem::Destroy();
  RunFrames();
  EXPECT_FALSE(watched);
  EXPECT_EQ(finished, 0);
}

class GatedJob final : public AsynTask {
 public:
  std::counting_semaphore<> gate{0};
  int runs = 0;

 private:
  void ThreadFunc() override {
    gate.acquire();
    ++runs;
    throw std::runtime_error("job failed");
  }
};

using AsynTaskTest = test::EngineTest;

TEST_F(AsynTaskTest, RunsOnceAtATimeAndIsDoneEvenAfterAFailureOrARestart) {
  const auto job = std::make_shared<GatedJob>();
  EXPECT_TRUE(job->IsDone());
  job->Run();
  job->Run();
  EXPECT_FALSE(job->IsDone());
  test::StopEngine();
  // Two permits, so that a wrongly started second run would get through and show up in `runs`
  // instead of blocking.
  job->gate.release(2);
  ASSERT_TRUE(RunUntil([&] { return job->IsDone(); }));
  EndWorld();
  EXPECT_EQ(job->runs, 1);
  EXPECT_EQ(CountLogged("job failed"), 1);
}

using HandOffTest = test::EngineTest;

TEST_F(HandOffTest, RunsPlainActionsFirstAndRepostedOnesAFrameLater) {
  const auto queue = ThreadCrossAccessHelper::Instance().Queue();
  std::vector<std::string> ran;
  const auto note = [&](const std::string& text) { ran.push_back(text); };
  std::jthread([&] {
    queue->ExecuteOnMainThread(note, "bytes");
    queue->ExecuteOnMainThread([] { throw std::runtime_error("broken"); });
    queue->ExecuteOnMainThread([&] {
      note("plain");
      queue->ExecuteOnMainThread([&] { note("reposted"); });
    });
  }).join();
  RunFrames();
  EXPECT_THAT(ran, ElementsAre("plain", "bytes"));
  RunFrames();
  EXPECT_THAT(ran, ElementsAre("plain", "bytes", "reposted"));
}

TEST_F(HandOffTest, ARestartDropsWhatIsQueuedAndWhatComesLate) {
  const auto old_queue = ThreadCrossAccessHelper::Instance().Queue();
  int ran = 0;
  // The restart is itself the first queued action, so the second one is dropped while the queue is
  // being worked off.
  old_queue->ExecuteOnMainThread(test::StopEngine);
  old_queue->ExecuteOnMainThread([&] { ++ran; });
  RunFrames();
  old_queue->ExecuteOnMainThread([&] { ++ran; });
  EXPECT_THROW(ThreadCrossAccessHelper::Instance(), std::logic_error);

  test::StartEngine();
  // Adds 10 rather than 1, so a late action of the old queue would show in the total, as 11.
  ThreadCrossAccessHelper::Instance().ExecuteOnMainThread([&] { ran += 10; });
  RunFrames(2);
  EXPECT_EQ(ran, 10);
}

using SingletonTest = test::EngineTest;

TEST_F(SingletonTest, ScriptsReadAndSetTheLoadSwitchOfBothScriptFacingSingletons) {
  for (const char* name : {"SeparaterDownloader", "CaptureScreenshotHelper"}) {
    const std::string field = fmt::format("{}.Instance.isDontDestroyOnLoad", name);
    EXPECT_TRUE(Lua<bool>("return " + field)) << name;
    Lua(field + " = false");
    EXPECT_FALSE(Lua<bool>("return " + field)) << name;
  }
}

}  // namespace
}  // namespace ZephonEngine
