#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/tasks/coroutine_task.h"
#include "update/download/http_download_files_task.h"

namespace ZephonEngine {

/// What the two content updates share: it lists what a new index has and the device lacks, lets its caller see the
/// total, and downloads the list. Run it once. Main thread only.
///
/// With an index that is missing, empty or cut short by damage it finishes at once, with `Success` false and no
/// `ContinueEvent`.
class BaseUpdateTask : public CoroutineTask {
 public:
  /// Raised once the list is complete, even when it is empty. If it has a handler, the task then stays paused until
  /// `Continue` is called, which the handler itself may do.
  EngineEvent ContinueEvent;
  EngineEvent ProcessEvent;
  EngineEvent FinishedEvent;
  /// Raised in place of `FinishedEvent`.
  EngineEvent CancelEvent;

  const std::string& URL() const { return m_Url; }
  const std::string& LocalPath() const { return m_LocalPath; }
  const std::string& InternetProxy() const { return m_InternetProxy; }

  bool Success() const { return Finished() && m_DownloadTask->Success(); }

  // As for the batch.
  std::int64_t TotalFileSize() const { return m_DownloadTask->TotalFileSize(); }
  int TotalFileCount() const { return m_DownloadTask->TotalFileCount(); }
  int ProcessFileCount() const { return m_DownloadTask->ProcessFileCount(); }
  float Process() const { return m_DownloadTask->Process(); }
  float ProcessExact() const { return m_DownloadTask->ProcessExact(); }
  std::int64_t Processbytes() const { return m_DownloadTask->Processbytes(); }
  std::int64_t ProcessbytesExact() const { return m_DownloadTask->ProcessbytesExact(); }
  const std::vector<std::string>& ErrorList() const { return m_DownloadTask->ErrorList(); }
  host::WebExceptionStatus TaskWebExceptionStatus() const { return m_DownloadTask->TaskWebExceptionStatus(); }
  int MaxLoadingSession() const { return m_DownloadTask->MaxLoadingSession(); }
  void SetMaxLoadingSession(int count) { m_DownloadTask->SetMaxLoadingSession(count); }

 protected:
  /// One record of the new index.
  struct ListedFile {
    /// Below the two roots, without the digest.
    std::string name;
    std::string md5;
    int size = 0;
    /// Follows the name, on the server and on the device.
    std::string_view suffix;
    /// Stored without its digest, so that being there says nothing of its version.
    bool keeps_plain_name = false;
  };

  BaseUpdateTask(std::string_view taskName, std::string url, std::string localPath, std::string internetProxy);

  /// Reads the indices, and adds what the app does not ship to `files`. It leaves `files` unset when there is no usable
  /// index.
  virtual host::Routine ListFiles(std::optional<std::vector<ListedFile>>& files) = 0;

  /// Whether the file that lies under a plain name is of that digest.
  virtual bool IsCurrent(const std::string& /*localPath*/, const std::string& /*md5*/) const { return true; }
  virtual void OnDownloadFileHandler(const std::string& /*localPath*/, const std::string& /*md5*/) {}

 private:
  host::Routine CoroutineMethod() override;
  void OnFinished() override { FinishedEvent.Raise(this); }
  void OnCanceled() override;

  /// False when the file's name is unsafe.
  bool QueueIfMissing(const ListedFile& file);
  host::Routine Download();

  const std::string m_Url;
  const std::string m_LocalPath;
  const std::string m_InternetProxy;
  const std::shared_ptr<HttpDownloadFilesTask> m_DownloadTask = std::make_shared<HttpDownloadFilesTask>();
};

}  // namespace ZephonEngine
