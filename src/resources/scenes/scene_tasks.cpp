/*
 * Loads or unloads lists of scenes in coroutines that wait frame by frame on the host's
 * operations. Init must come first, for it sets the names and handlers that the later steps use.
 * The load task keeps its operations in a list for the progress reports, while the unload task
 * needs just the one it is waiting for. OnFinished calls the finish handler and then empties the
 * task.
 */
#include "resources/scenes/scene_tasks.h"

#include <algorithm>

#include "host/assets/scene_loader.h"

namespace ZephonEngine {
namespace {

// Each scene gets an equal share: half of the second of four scenes gives (0.5 + 1) / 4 = 0.375.
// The callers are inside a loop over the list, so count is at least 1.
float Overall(float progress, std::size_t index, std::size_t count) {
  return (progress + static_cast<float>(index)) / static_cast<float>(count);
}

}  // namespace

void LoadScenesTask::Init(std::vector<std::string> sceneNames, EngineEventHandler onFinish,
                          EngineEventHandler onProgress) {
  m_SceneNameList = std::move(sceneNames);
  m_OnFinish = std::move(onFinish);
  m_OnProgress = std::move(onProgress);
}

host::Routine LoadScenesTask::CoroutineMethod() {
  host::SharedLog::Info("[LoadScenesTask]LoadScenesTask Run");
  for (const std::string& name : m_SceneNameList) {
    // The null of an unknown scene is kept too, so that an index means the same scene in both
    // lists.
    m_LoaderList.push_back(host::SceneLoader::LoadAsync(name, host::LoadMode::Additive));
    if (!m_LoaderList.back()) host::Log::Error("[LoadScenesTask]There is no scene {}", name);
  }
  for (std::size_t i = 0; i < m_LoaderList.size(); ++i) {
    if (!m_LoaderList[i]) continue;
    host::SharedLog::Info("[LoadScenesTask]LoadScene name is : {}", m_SceneNameList[i]);
    while (!m_LoaderList[i]->IsDone()) {
      ReportProgress(i);
      co_yield host::NextFrame{};
    }
    host::SharedLog::Info("[LoadScenesTask]LoadScene {} over", m_SceneNameList[i]);
  }
}

void LoadScenesTask::ReportProgress(std::size_t awaited) {
  for (std::size_t i = 0; i < m_LoaderList.size(); ++i) {
    if (!m_LoaderList[i]) continue;
    host::SharedLog::Info("[LoadScenesTask]LoadScene {} progress : {}", m_SceneNameList[i],
                          m_LoaderList[i]->Progress());
  }
  // The cap at 1 keeps a scene within its share once it passes kReadyProgress. Scenes after the
  // awaited one add nothing yet, even while they are loading.
  const float progress = std::min(m_LoaderList[awaited]->Progress() / host::SceneOperation::kReadyProgress, 1.0f);
  m_Process = Overall(progress, awaited, m_LoaderList.size());
  if (m_OnProgress) host::LogExceptions([&] { m_OnProgress(this); });
}

void LoadScenesTask::OnFinished() {
  // The handler runs before the reset, so an Init that it calls on this same task would be wiped.
  if (m_OnFinish) host::LogExceptions([&] { m_OnFinish(this); });
  Init({}, nullptr, nullptr);
  m_LoaderList.clear();
}

void UnLoadScenesTask::Init(std::vector<std::string> sceneNames, host::ScriptFunction onFinish,
                            host::ScriptFunction onProgress) {
  m_SceneNameList = std::move(sceneNames);
  m_OnFinish = std::move(onFinish);
  m_OnProgress = std::move(onProgress);
}

host::Routine UnLoadScenesTask::CoroutineMethod() {
  host::SharedLog::Info("[UnLoadScenesTask]UnLoadScenesTask Run");
  for (std::size_t i = 0; i < m_SceneNameList.size(); ++i) {
    const std::shared_ptr<host::SceneOperation> operation = host::SceneLoader::UnloadAsync(m_SceneNameList[i]);
    if (!operation) {
      host::Log::Error("[UnLoadScenesTask]There is no loaded scene {}", m_SceneNameList[i]);
      continue;
    }
    host::SharedLog::Info("[UnLoadScenesTask]UnloadScene name is : {}", m_SceneNameList[i]);
    while (!operation->IsDone()) {
      co_yield host::NextFrame{};
      // This comes after the wait, so a scene that finished in the meantime still gets a last
      // report.
      m_OnProgress.CallLogged(Overall(operation->Progress(), i, m_SceneNameList.size()));
    }
    host::SharedLog::Info("[UnLoadScenesTask]UnloadScene {} over", m_SceneNameList[i]);
  }
}

void UnLoadScenesTask::OnFinished() {
  m_OnFinish.CallLogged();
  Init({}, {}, {});
}

}  // namespace ZephonEngine
