#pragma once

#include <memory>
#include <string>

#include "engine/tasks/coroutine_task.h"
#include "engine/versions/version.h"

namespace ZephonEngine {

class WriteIndicesTask;

/// Reads a new index file and writes its records over the main one. Despite the name it makes no union: records that
/// only the main file had are gone. Main thread only.
class BaseMergeIndicesTask : public CoroutineTask {
 public:
  const std::string& MainFile() const { return m_MainFile; }
  const std::string& NewFile() const { return m_NewFile; }
  const ZephonEngine::Version* Version() const { return m_Version; }

  bool Success() const { return m_Success; }
  const std::string& Error() const { return m_Error; }

  /// Raised after a success and after a failure.
  EngineEvent FinishedEvent;

 protected:
  /// `name` is for messages, and must be a literal: the class's name without "Task".
  BaseMergeIndicesTask(std::string_view name, std::string mainFile, std::string newFile,
                       const ZephonEngine::Version* ver);

  host::Routine Write(std::shared_ptr<WriteIndicesTask> job);
  void Fail(std::string_view what, std::string_view file);

 private:
  void OnFinished() override { FinishedEvent.Raise(this); }

  const std::string_view m_Name;
  const std::string m_MainFile;
  const std::string m_NewFile;
  const ZephonEngine::Version* const m_Version;
  bool m_Success = false;
  std::string m_Error;
};

/// For the file index. Records without a version get `ver`.
class MergeIndicesTask final : public BaseMergeIndicesTask {
 public:
  MergeIndicesTask(std::string mainFile, std::string newFile, const ZephonEngine::Version* ver)
      : BaseMergeIndicesTask("MergeIndices", std::move(mainFile), std::move(newFile), ver) {}

 private:
  host::Routine CoroutineMethod() override;
};

/// For the script index, whose records carry no version.
class MergeLuaIndicesTask final : public BaseMergeIndicesTask {
 public:
  MergeLuaIndicesTask(std::string mainFile, std::string newFile, const ZephonEngine::Version* ver)
      : BaseMergeIndicesTask("MergeLuaIndices", std::move(mainFile), std::move(newFile), ver) {}

 private:
  host::Routine CoroutineMethod() override;
};

}  // namespace ZephonEngine
