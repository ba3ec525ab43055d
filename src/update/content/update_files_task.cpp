#include "update/content/update_files_task.h"

#include "engine/files/empty_argument.h"
#include "engine/files/file_util.h"
#include "engine/index_tasks/read_indices_tasks.h"
#include "engine/root/engine_system.h"
#include "host/base/environment.h"
#include "host/io/web_request.h"

namespace ZephonEngine {
namespace {

constexpr std::string_view kTaskName = "UpdateFilesTask";
constexpr std::string_view kSoundFolder = "/GeneratedSoundBanks";

std::string SoundListPath() {
  return FileUtil::PathCombine(host::Environment::Current().WritableFolder() + "/Audio/GeneratedSoundBanks",
                               EngineSystem::Current().RelativePath(), "soundbank_version.bytes");
}

std::string VersionedName(const AssetFileInfo& record) {
  return FileUtil::VersionedName(record.FileName(), record.Md5());
}

}  // namespace

UpdateFilesTask::UpdateFilesTask(std::string url, std::string localPath, std::string fileIndicesName,
                                 std::string appFileIndicesPath, std::string internetProxy,
                                 FilterDownloadCallback filterCallback)
    : BaseUpdateTask(kTaskName, std::move(url), std::move(localPath), std::move(internetProxy)),
      m_FileIndicesName(std::move(fileIndicesName)),
      m_AppFileIndicesPath(std::move(appFileIndicesPath)),
      m_FilterCallback(std::move(filterCallback)),
      m_SoundTask(SoundListPath()) {
  ReportIfEmpty(kTaskName, "fileIndicesName", m_FileIndicesName);
  m_SoundTask.LoadSoundVersion();
}

host::Routine UpdateFilesTask::ListFiles(std::optional<std::vector<ListedFile>>& files) {
  const auto read = StartJob<ReadFileIndicesTask>(m_FileIndicesName);
  co_yield read->UntilDone();
  if (!read->FileIndices() || read->CutShort()) co_return;

  host::TextSet shipped;
  if (!m_AppFileIndicesPath.empty()) co_yield ListShipped(shipped);

  AssetFileList records = std::move(read->FileIndices()->AssetList());
  if (m_FilterCallback) records = m_FilterCallback(std::move(records));
  files.emplace();
  for (const auto& record : records) {
    // No server has a file for the record that stands for the built-in resources.
    if (!record || record->IsResourceFile() || shipped.contains(VersionedName(*record))) continue;
    files->push_back({.name = std::string(record->FileName()),
                      .md5 = std::string(record->Md5()),
                      .size = record->Size(),
                      .keeps_plain_name = FileUtil::KeepsPlainName(record->FileName())});
  }
}

host::Routine UpdateFilesTask::ListShipped(host::TextSet& shipped) const {
  const auto request = host::WebRequest::Get(m_AppFileIndicesPath);
  co_yield request;
  if (request->Failed()) co_return host::SharedLog::Error("Load App AssetFileIndices Failed: {}", request->Error());

  const auto read = StartJob<ReadAppIndicesTask>(request->TakeBody(), m_AppFileIndicesPath);
  co_yield read->UntilDone();
  if (!read->FileIndices()) co_return;
  for (const auto& record : read->FileIndices()->AssetList()) shipped.insert(VersionedName(*record));
}

bool UpdateFilesTask::IsCurrent(const std::string& localPath, const std::string& md5) const {
  const auto* const listed = m_SoundTask.SoundVersionDic().Find(SoundKey(localPath));
  return listed && listed->md5 == md5;
}

void UpdateFilesTask::OnDownloadFileHandler(const std::string& localPath, const std::string& md5) {
  if (!FileUtil::KeepsPlainName(localPath)) return;
  m_SoundTask.SoundVersionDic().Put({std::string(SoundKey(localPath)), md5});
  m_SoundTask.WriteSoundVersion();
}

// A sound file outside the sound-bank folder goes by its path below the local root.
std::string_view UpdateFilesTask::SoundKey(std::string_view localPath) const {
  const std::size_t folder = localPath.rfind(kSoundFolder);
  return localPath.substr((folder == localPath.npos ? LocalPath().size() : folder + kSoundFolder.size()) + 1);
}

}  // namespace ZephonEngine
