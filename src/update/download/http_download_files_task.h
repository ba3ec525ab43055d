#pragma once

#include <algorithm>
#include <deque>
#include <functional>
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "engine/tasks/coroutine_task.h"
#include "update/download/http_download_task.h"

namespace ZephonEngine {

/// Takes the target path of a finished download, and the digest that it was queued with.
using DownloadFileHandler = std::function<void(const std::string& fileName, const std::string& md5)>;

/// A batch of downloads, a few at a time in the order added, that ends at its first failure. Downloads that are running
/// then, or at a cancel, finish on their own and are not reported. Run it once. Main thread only.
class HttpDownloadFilesTask final : public CoroutineTask {
 public:
  explicit HttpDownloadFilesTask(DownloadFileHandler handler = nullptr);

  EngineEvent FinishedEvent;
  /// Raised in every step but the last.
  EngineEvent ProcessEvent;
  host::Event<const std::string&, const std::string&> DownloadFileEvent;

  /// As for `HttpDownloadTask`. An empty URL or name is not queued, and fails the batch.
  void AddFileInfo(const std::string& url, const std::string& fileName, const std::string& md5, std::int64_t fileSize,
                   const std::string& internetProxy);
  void AddError(const std::string& url, const std::string& fileName, host::WebExceptionStatus status);

  /// How many downloads may run at once: by default, one for each processor.
  int MaxLoadingSession() const { return m_MaxLoadingSession; }
  void SetMaxLoadingSession(int count) { m_MaxLoadingSession = std::max(count, 1); }

  /// The sum of the stated sizes.
  std::int64_t TotalFileSize() const { return m_TotalFileSize; }
  int TotalFileCount() const { return m_TotalFileCount; }
  int ProcessFileCount() const { return m_DownloadFileCount; }
  /// Of the completed files.
  std::int64_t Processbytes() const { return m_CompletedSize; }
  /// The fractions, as of the last step, never fall, and reach 1 only once every file has arrived. They measure against
  /// the stated sizes, each grown to what its download has brought beyond it; when no file states a size, they count
  /// the files that have arrived.
  float Process() const { return m_Process; }
  /// With what the running downloads had at the last step.
  std::int64_t ProcessbytesExact() const { return m_DownloadSize; }
  float ProcessExact() const { return m_ProcessExact; }

  bool Success() const { return Finished() && m_ErrorList.empty() && m_DownloadFileCount == m_TotalFileCount; }
  const std::vector<std::string>& ErrorList() const { return m_ErrorList; }
  /// Of the latest error.
  host::WebExceptionStatus TaskWebExceptionStatus() const { return m_WebExceptionStatus; }

 private:
  host::Routine CoroutineMethod() override;
  void OnFinished() override;

  /// One step. True when the batch is done.
  bool LoadProcess();
  void ProcessLoadingSession();
  void Collect(const HttpDownloadTask& download);
  void UpdateFractions(std::int64_t runningOverrun);
  void AddLoadSession();

  std::int64_t m_TotalFileSize = 0;
  std::int64_t m_DownloadSize = 0;
  std::int64_t m_CompletedSize = 0;
  /// The stated sizes, none taken as less than 0, and how far the completed files ran past theirs.
  std::int64_t m_StatedSize = 0;
  std::int64_t m_CompletedOverrun = 0;
  float m_Process = 0;
  float m_ProcessExact = 0;
  int m_TotalFileCount = 0;
  int m_DownloadFileCount = 0;
  std::vector<std::string> m_ErrorList;
  host::WebExceptionStatus m_WebExceptionStatus = host::WebExceptionStatus::Success;
  int m_MaxLoadingSession;
  std::deque<std::shared_ptr<HttpDownloadTask>> m_LoadingQueue;
  std::list<std::shared_ptr<HttpDownloadTask>> m_LoadingSession;
};

}  // namespace ZephonEngine
