#pragma once

#include <future>
#include <memory>
#include <string>

#include "engine/tasks/asyn_task.h"
#include "engine/tasks/coroutine_task.h"

namespace ZephonEngine {

/// What a write does about a file that is there when its turn comes.
enum class ExistingFile { Replace, Keep };

/// Writes one text file on a worker, by the crash-safe replace. Jobs for one path write in the order in which they were
/// run, and never while a download writes that path. Read the outcome on the main thread, once the job is done.
class WriteLocalizationLuaFileTask final : public AsynTask {
 public:
  WriteLocalizationLuaFileTask(std::string fileName, std::string fileContent,
                               ExistingFile existing = ExistingFile::Replace);

  void Run() override;

  const std::string& FileName() const { return m_FileName; }
  const std::string& FileContent() const { return m_FileContent; }

  /// The content follows the file's. Set it before `Run`.
  bool Append() const { return m_Append; }
  void SetAppend(bool append) { m_Append = append; }

  /// Also true when the file was there and was to be kept.
  bool Success() const { return m_Success; }
  const std::string& Error() const { return m_Error; }

 private:
  // Later writes of the path wait for this one, so it must run.
  using AsynTask::Withdraw;

  void ThreadFunc() override;
  void Write();

  const std::string m_FileName;
  const std::string m_FileContent;
  const ExistingFile m_Existing;
  bool m_Append = false;
  bool m_Success = false;
  std::string m_Error;
  std::future<void> m_PreviousWrite;
  std::promise<void> m_ThisWrite;
};

/// One such write as a per-frame task. Main thread only.
class WriteLocalizationLuaFileCoroutineTask final : public CoroutineTask {
 public:
  WriteLocalizationLuaFileCoroutineTask(std::string fileName, std::string fileContent,
                                        ExistingFile existing = ExistingFile::Replace);

  /// Raised after a success and after a failure.
  EngineEvent FinishedEvent;
  /// Never raised.
  EngineEvent ProcessEvent;
  EngineEvent CancelEvent;

  const std::string& FileName() const { return m_InnerTask->FileName(); }
  const std::string& FileContent() const { return m_InnerTask->FileContent(); }
  bool Success() const { return m_InnerTask->IsDone() && m_InnerTask->Success(); }
  std::string Error() const { return m_InnerTask->IsDone() ? m_InnerTask->Error() : ""; }

 private:
  host::Routine CoroutineMethod() override;
  void OnFinished() override { FinishedEvent.Raise(this); }
  void OnCanceled() override { CancelEvent.Raise(this); }

  const std::shared_ptr<WriteLocalizationLuaFileTask> m_InnerTask;
};

}  // namespace ZephonEngine
