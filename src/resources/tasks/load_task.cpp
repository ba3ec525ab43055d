#include "resources/tasks/load_task.h"

#include "host/base/log.h"
#include "host/device/device.h"

namespace ZephonEngine {

LoadTask::LoadTask() { SetMaxLoadingSession(host::Device::ProcessorCount()); }

void LoadTask::OnFinished() {
  Raise(PreFinishedEvent);
  Raise(FinishedEvent);
  Raise(PostFinishedEvent);
}

void LoadTask::OnCanceled() {
  Raise(PreFinishedEvent);
  Raise(CanceledEvent);
  Raise(PostFinishedEvent);
  if (!m_InStep) OnCanceledClean();
}

host::Routine LoadTask::CoroutineMethod() {
  while (!TakeStep()) co_yield host::NextFrame{};
}

// Any delivery, and any log line, can reach a handler that cancels the task. It is then cleaned only once the step has
// let go of its lists.
bool LoadTask::TakeStep() {
  bool done = true;
  m_InStep = true;
  const bool sound = host::LogExceptions([&] { done = LoadProcess(); });
  m_InStep = false;
  if (Finished() || !sound) OnCanceledClean();
  return done;
}

void LoadTask::AddtoError(const std::string& name) {
  if (name.empty()) return;
  m_ErrorList.push_back(name);
  host::SharedLog::Error("{}", name);
}

void LoadTask::AddtoErrorRange(const std::vector<std::string>& names) {
  for (const std::string& name : names) AddtoError(name);
}

void LoadTask::Raise(const EngineEvent& event) {
  host::LogExceptions([&] { event.Raise(this); });
}

void LoadAssetTask::AddAssetToContainer(const std::string& name, std::shared_ptr<host::Object> asset) {
  if (!m_LoadedAsset.emplace(name, asset).second) return;
  m_CurLoadAssetName = name;
  m_CurLoadAsset = std::move(asset);
  OnProcess();
}

}  // namespace ZephonEngine
