#pragma once

#include <memory>
#include <string>

#include "engine/tasks/asyn_task.h"
#include "engine/tasks/coroutine_task.h"

namespace ZephonEngine {

/// A worker job that visits every file below a folder. A link counts as a file and is never followed. The first failure
/// ends the walk, and leaves the remaining files alone.
class BaseFilesOperationTask : public AsynTask {
 public:
  /// What ended the walk early; otherwise empty. Read it on the main thread, once the job is done.
  const std::string& Error() const { return m_Error; }

 protected:
  explicit BaseFilesOperationTask(std::string sourcePath) : m_SourcePath(std::move(sourcePath)) {}

  /// On the worker. `relative` is the part of `path` below the folder.
  virtual void Visit(const std::string& path, std::string_view relative) = 0;

 private:
  void ThreadFunc() final;
  void SetError(std::string text) { m_Error = std::move(text); }

  const std::string m_SourcePath;
  std::string m_Error;
};

/// Deletes every file, and leaves the folders.
class DeleteAllFilesTask final : public BaseFilesOperationTask {
 public:
  explicit DeleteAllFilesTask(std::string sourcePath) : BaseFilesOperationTask(std::move(sourcePath)) {}

 private:
  void Visit(const std::string& path, std::string_view relative) override;
};

/// Runs a folder job, and reports its end on the main thread. A cancel raises nothing, and leaves the job running.
class FilesOperationContextTask final : public CoroutineTask {
 public:
  explicit FilesOperationContextTask(std::shared_ptr<BaseFilesOperationTask> job)
      : m_BaseFilesOperationTask(std::move(job)) {}

  /// The job visited every file.
  bool Success() const { return m_Success; }
  void SetSuccess(bool success) { m_Success = success; }

  EngineEvent FinishedEvent;
  /// Raised right after `FinishedEvent`.
  EngineEvent PostFinishedEvent;

 private:
  host::Routine CoroutineMethod() override;
  void OnFinished() override;

  const std::shared_ptr<BaseFilesOperationTask> m_BaseFilesOperationTask;
  bool m_Success = false;
};

}  // namespace ZephonEngine
