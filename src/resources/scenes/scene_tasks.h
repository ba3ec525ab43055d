#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/tasks/coroutine_task.h"
#include "host/script/script_handles.h"

namespace host {
class SceneOperation;
}

// Additive scene loads and unloads. They open no bundle: a scene's bundle must be pooled first. An unknown scene gets
// an error line and is passed over. Main thread only.
namespace ZephonEngine {

/// Starts every load at once, and waits for them in order. Both handlers get the task as their sender.
class LoadScenesTask final : public CoroutineTask {
 public:
  void Init(std::vector<std::string> sceneNames, EngineEventHandler onFinish, EngineEventHandler onProgress);

  float Process() const { return m_Process; }

 private:
  host::Routine CoroutineMethod() override;
  void OnFinished() override;
  void ReportProgress(std::size_t awaited);

  std::vector<std::string> m_SceneNameList;
  EngineEventHandler m_OnFinish;
  EngineEventHandler m_OnProgress;
  /// Null for an unknown scene.
  std::vector<std::shared_ptr<host::SceneOperation>> m_LoaderList;
  float m_Process = 0;
};

/// Unloads one scene at a time. The progress function gets a number from 0 to 1.
class UnLoadScenesTask final : public CoroutineTask {
 public:
  void Init(std::vector<std::string> sceneNames, host::ScriptFunction onFinish, host::ScriptFunction onProgress);

 private:
  host::Routine CoroutineMethod() override;
  void OnFinished() override;

  std::vector<std::string> m_SceneNameList;
  host::ScriptFunction m_OnFinish;
  host::ScriptFunction m_OnProgress;
};

}  // namespace ZephonEngine
