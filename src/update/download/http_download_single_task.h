#pragma once

#include <memory>
#include <string>

#include "engine/tasks/coroutine_task.h"
#include "update/download/http_download_task.h"

namespace ZephonEngine {

/// One download as a per-frame task. A cancel raises nothing, and leaves the download to finish. Main thread only.
class HttpDownloadSingleTask final : public CoroutineTask {
 public:
  /// As for `HttpDownloadTask`.
  HttpDownloadSingleTask(std::string internelURL, std::string localFilePath, std::string md5, std::int64_t filesize,
                         std::string internetProxy);

  EngineEvent FinishedEvent;
  /// Raised in every step but the last.
  EngineEvent ProcessEvent;

  const std::string& FileName() const { return m_InnerTask->FileName(); }
  const std::string& URL() const { return m_InnerTask->URL(); }
  std::string Error() const { return m_InnerTask->Error(); }
  bool Success() const { return m_InnerTask->Success(); }
  float Process() const { return m_InnerTask->Process(); }
  std::int64_t Processbytes() const { return m_InnerTask->Processbytes(); }
  host::WebExceptionStatus TaskWebExceptionStatus() const { return m_InnerTask->TaskWebExceptionStatus(); }

 private:
  host::Routine CoroutineMethod() override;
  void OnFinished() override { FinishedEvent.Raise(this); }

  const std::shared_ptr<HttpDownloadTask> m_InnerTask;
};

}  // namespace ZephonEngine
