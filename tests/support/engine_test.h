#pragma once

#include "engine/root/engine_system.h"
#include "support/world_test.h"

namespace test {

/// Makes the object "GameMain" and an engine root hosted on it, set up as the start-up leaves it: on the platform
/// folder "Android", or on "Corvane" in development mode.
ZephonEngine::EngineSystem& StartEngine(bool develop_mode = false);

/// What a restart does to the engine layer: destroys "GameMain" and drops the root.
void StopEngine();

/// The fixture of every test that needs an engine root.
class EngineTest : public WorldTest {
 protected:
  EngineTest() { StartEngine(); }

  static ZephonEngine::EngineSystem& Engine() { return ZephonEngine::EngineSystem::Current(); }

  /// A path in the platform folder: the packaged one, or the writable one.
  static std::string Packaged(const std::string& relative) { return Engine().StreamAssetsPath() + "/" + relative; }
  static std::string Writable(const std::string& relative) { return Engine().PersisDataPath() + "/" + relative; }

  /// Runs a per-frame task to its end. False when it did not get there.
  template <class Task>
  [[nodiscard]] static bool Complete(const std::shared_ptr<Task>& task) {
    task->Run();
    return RunUntil([&] { return task->Finished(); });
  }
};

}  // namespace test
