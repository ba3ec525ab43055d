#include "update/download/http_download_files_task.h"

#include "host/base/log.h"
#include "host/device/device.h"

namespace ZephonEngine {
namespace {

std::int64_t StatedSize(const HttpDownloadTask& download) { return std::max<std::int64_t>(download.FileSize(), 0); }

std::int64_t Overrun(const HttpDownloadTask& download, std::int64_t brought) {
  return std::max<std::int64_t>(brought - StatedSize(download), 0);
}

}  // namespace

HttpDownloadFilesTask::HttpDownloadFilesTask(DownloadFileHandler handler)
    : m_MaxLoadingSession(host::Device::ProcessorCount()) {
  DownloadFileEvent.Add(std::move(handler));
}

void HttpDownloadFilesTask::AddFileInfo(const std::string& url, const std::string& fileName, const std::string& md5,
                                        std::int64_t fileSize, const std::string& internetProxy) {
  if (url.empty() || fileName.empty()) return AddError(url, fileName, host::WebExceptionStatus::Success);
  m_LoadingQueue.push_back(std::make_shared<HttpDownloadTask>(url, fileName, md5, fileSize, internetProxy));
  m_TotalFileSize += fileSize;
  m_StatedSize += StatedSize(*m_LoadingQueue.back());
  ++m_TotalFileCount;
}

void HttpDownloadFilesTask::AddError(const std::string& url, const std::string& fileName,
                                     host::WebExceptionStatus status) {
  const std::string message = fmt::format("Failed Download {} at {}", fileName, url);
  host::SharedLog::Error("{}", message);
  m_ErrorList.push_back(message);
  m_WebExceptionStatus = status;
}

host::Routine HttpDownloadFilesTask::CoroutineMethod() {
  while (!LoadProcess()) {
    ProcessEvent.Raise(this);
    co_yield host::NextFrame{};
  }
}

void HttpDownloadFilesTask::OnFinished() {
  for (const auto& download : m_LoadingSession) download->Withdraw();
  FinishedEvent.Raise(this);
}

bool HttpDownloadFilesTask::LoadProcess() {
  ProcessLoadingSession();
  // Nothing is launched after a failure: it would be withdrawn in this very step, or run for nobody.
  if (!m_ErrorList.empty()) return true;
  while (!m_LoadingQueue.empty() && std::ssize(m_LoadingSession) < m_MaxLoadingSession) AddLoadSession();
  return m_LoadingSession.empty();
}

void HttpDownloadFilesTask::ProcessLoadingSession() {
  m_DownloadSize = m_CompletedSize;
  std::int64_t runningOverrun = 0;
  for (auto next = m_LoadingSession.begin(); next != m_LoadingSession.end();) {
    const std::shared_ptr<HttpDownloadTask> download = *next;
    const bool done = download->IsDone();
    // Read once, as the worker may still be adding to it.
    const std::int64_t brought = download->DownloadSize();
    m_DownloadSize += brought;
    next = done ? m_LoadingSession.erase(next) : std::next(next);
    if (done) {
      Collect(*download);
    } else {
      runningOverrun += Overrun(*download, brought);
    }
  }
  UpdateFractions(runningOverrun);
}

void HttpDownloadFilesTask::Collect(const HttpDownloadTask& download) {
  if (!download.Success()) return AddError(download.URL(), download.FileName(), download.TaskWebExceptionStatus());
  m_CompletedSize += download.DownloadSize();
  m_CompletedOverrun += Overrun(download, download.DownloadSize());
  ++m_DownloadFileCount;
  DownloadFileEvent.Raise(download.FileName(), download.MD5());
}

void HttpDownloadFilesTask::UpdateFractions(std::int64_t runningOverrun) {
  const bool arrived = m_ErrorList.empty() && m_TotalFileCount > 0 && m_DownloadFileCount == m_TotalFileCount;
  float completed = DownloadFraction(m_DownloadFileCount, m_TotalFileCount, arrived);
  float exact = completed;
  if (m_StatedSize > 0) {
    const std::int64_t total = m_StatedSize + m_CompletedOverrun + runningOverrun;
    completed = DownloadFraction(m_CompletedSize, total, arrived);
    exact = DownloadFraction(m_DownloadSize, total, arrived);
  }
  // A running download that overruns grows the total, and a retry starts its file again: neither may set it back.
  m_Process = std::max(m_Process, completed);
  m_ProcessExact = std::max(m_ProcessExact, exact);
}

void HttpDownloadFilesTask::AddLoadSession() {
  m_LoadingSession.push_back(std::move(m_LoadingQueue.front()));
  m_LoadingQueue.pop_front();
  m_LoadingSession.back()->Run();
}

}  // namespace ZephonEngine
