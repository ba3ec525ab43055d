#include "update/download/http_download_single_task.h"

namespace ZephonEngine {

HttpDownloadSingleTask::HttpDownloadSingleTask(std::string internelURL, std::string localFilePath, std::string md5,
                                               std::int64_t filesize, std::string internetProxy)
    : m_InnerTask(std::make_shared<HttpDownloadTask>(std::move(internelURL), std::move(localFilePath), std::move(md5),
                                                     filesize, std::move(internetProxy))) {}

host::Routine HttpDownloadSingleTask::CoroutineMethod() {
  m_InnerTask->Run();
  while (!m_InnerTask->IsDone()) {
    ProcessEvent.Raise(this);
    co_yield host::NextFrame{};
  }
}

}  // namespace ZephonEngine
