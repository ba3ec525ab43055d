#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/tasks/coroutine_task.h"
#include "host/base/text.h"
#include "resources/tasks/load_template_data.h"

namespace ZephonEngine {

/// The base of the loads: one `LoadProcess` a frame until it is done. A failure goes to the error list, and the task
/// still finishes. Each event's sender is the task; what a handler throws is logged. Main thread only.
class LoadTask : public CoroutineTask {
 public:
  static void Describe(host::Type<LoadTask>& type);

  LoadTask();

  const std::vector<std::string>& ErrorList() const { return m_ErrorList; }

  /// How many opens and loads may be in flight at once.
  int MaxLoadingSession() const { return m_MaxLoadingSession; }
  void SetMaxLoadingSession(int count) { m_MaxLoadingSession = std::max(1, count); }

  /// First at every end; then one of the next two; and the fourth last.
  EngineEvent PreFinishedEvent;
  EngineEvent FinishedEvent;
  EngineEvent CanceledEvent;
  EngineEvent PostFinishedEvent;
  /// For each delivered item. A handler may cancel the task.
  EngineEvent ProcessEvent;

 protected:
  static float Fraction(std::size_t done, int total) {
    return total == 0 ? 1 : std::min(1.0f, static_cast<float>(done) / static_cast<float>(total));
  }

  void OnFinished() override;
  void OnCanceled() override;
  host::Routine CoroutineMethod() override;

  /// Gives back what a cancelled task still holds. It is never called from inside `LoadProcess`.
  virtual void OnCanceledClean() {}
  /// One frame's work. True when nothing is left.
  virtual bool LoadProcess() { return true; }
  virtual void OnProcess() { Raise(ProcessEvent); }

  /// Also writes an error line. An empty text is ignored.
  void AddtoError(const std::string& name);
  void AddtoErrorRange(const std::vector<std::string>& names);

  bool InStep() const { return m_InStep; }
  bool HasRoomBeside(std::size_t inFlight) const { return inFlight < static_cast<std::size_t>(m_MaxLoadingSession); }

 private:
  bool TakeStep();
  void Raise(const EngineEvent& event);

  std::vector<std::string> m_ErrorList;
  int m_MaxLoadingSession = 1;
  bool m_InStep = false;
};

/// A load that delivers assets by name, each once.
class LoadAssetTask : public LoadTask {
 public:
  using Assets = host::TextMap<std::shared_ptr<host::Object>>;

  static void Describe(host::Type<LoadAssetTask>& type);

  /// Stays below 1 when an asset fails.
  float Process() const { return Fraction(m_LoadedAsset.size(), m_TotalRequestAssetCount); }
  int CurAssetCount() const { return static_cast<int>(m_LoadedAsset.size()); }
  int TotalRequestAssetCount() const { return m_TotalRequestAssetCount; }

  const std::shared_ptr<LoadTemplateData>& LoadData() const { return m_LoadData; }
  void SetLoadData(std::shared_ptr<LoadTemplateData> data) { m_LoadData = std::move(data); }

  const Assets& LoadedAssetList() const { return m_LoadedAsset; }
  /// The pair delivered last.
  const std::string& CurLoadAssetName() const { return m_CurLoadAssetName; }
  const std::shared_ptr<host::Object>& CurLoadAsset() const { return m_CurLoadAsset; }

 protected:
  void SetTotalRequestAssetCount(std::size_t count) { m_TotalRequestAssetCount = static_cast<int>(count); }
  virtual void AddAssetToContainer(const std::string& name, std::shared_ptr<host::Object> asset);

 private:
  std::shared_ptr<LoadTemplateData> m_LoadData;
  Assets m_LoadedAsset;
  std::string m_CurLoadAssetName;
  std::shared_ptr<host::Object> m_CurLoadAsset;
  int m_TotalRequestAssetCount = 0;
};

}  // namespace ZephonEngine
