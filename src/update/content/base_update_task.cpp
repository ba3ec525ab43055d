#include "update/content/base_update_task.h"

#include "engine/config/engine_config.h"
#include "engine/files/empty_argument.h"
#include "engine/files/file_util.h"
#include "host/base/files.h"
#include "update/download/url_path.h"

namespace ZephonEngine {

BaseUpdateTask::BaseUpdateTask(std::string_view taskName, std::string url, std::string localPath,
                               std::string internetProxy)
    : m_Url(std::move(url)), m_LocalPath(std::move(localPath)), m_InternetProxy(std::move(internetProxy)) {
  ReportIfEmpty(taskName, "url", m_Url);
  ReportIfEmpty(taskName, "localPath", m_LocalPath);
}

host::Routine BaseUpdateTask::CoroutineMethod() {
  std::optional<std::vector<ListedFile>> files;
  co_yield ListFiles(files);
  if (!files || !std::ranges::all_of(*files, [this](const ListedFile& file) { return QueueIfMissing(file); }))
    co_return;
  files.reset();

  if (!ContinueEvent.Empty()) {
    // Paused first, or a `Continue` from the handler would find nothing to undo.
    Pause();
    ContinueEvent.Raise(this);
    co_yield host::NextFrame{};
  }
  co_yield Download();
}

bool BaseUpdateTask::QueueIfMissing(const ListedFile& file) {
  const bool versioned = EngineConfig::Instance().AssetBundlesNameWithGUID;
  const auto stored_name = [&](bool with_digest) {
    return fmt::format("{}{}", with_digest ? FileUtil::VersionedName(file.name, file.md5) : file.name, file.suffix);
  };
  const std::string local_name = stored_name(versioned && !file.keeps_plain_name);
  const std::string remote_name = stored_name(versioned && !file.md5.empty());
  const std::string path = FileUtil::PathCombine(m_LocalPath, local_name);
  const std::string url = FileUtil::PathCombine(m_Url, UrlPath(remote_name));

  if (!host::StaysInside(file.name) || !host::StaysInside(local_name) || !host::StaysInside(remote_name)) {
    host::Log::Error("The index entry '{}' with digest '{}' leads outside the writable folder", file.name, file.md5);
    m_DownloadTask->AddError(url, file.name, host::WebExceptionStatus::Success);
    return false;
  }
  if (!host::FileExists(path) || (versioned && file.keeps_plain_name && !IsCurrent(path, file.md5))) {
    m_DownloadTask->AddFileInfo(url, path, file.md5, file.size, m_InternetProxy);
  }
  return true;
}

host::Routine BaseUpdateTask::Download() {
  m_DownloadTask->DownloadFileEvent.Add(host::Guarded(this, &BaseUpdateTask::OnDownloadFileHandler));
  m_DownloadTask->ProcessEvent.Add(host::Guarded(this, [this](host::Object*) { ProcessEvent.Raise(this); }));
  m_DownloadTask->Run();
  while (!m_DownloadTask->Finished()) co_yield host::NextFrame{};
}

void BaseUpdateTask::OnCanceled() {
  m_DownloadTask->RequiredCancel();
  CancelEvent.Raise(this);
}

}  // namespace ZephonEngine
