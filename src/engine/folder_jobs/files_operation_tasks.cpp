/*
 * Walks a folder in a job and hands each file to a subclass, while a coroutine waits for the job
 * and raises the events. The job's only result is its error text, which is empty when the walk got
 * through all files. The job writes that text while it runs, so the coroutine reads it only after
 * `UntilDone`.
 */
#include "engine/folder_jobs/files_operation_tasks.h"

#include <filesystem>

#include "engine/config/engine_config.h"
#include "host/base/log.h"
#include "host/base/world.h"

namespace ZephonEngine {
namespace {

namespace fs = std::filesystem;

/// A folder's own files come before those of its sub-folders.
void FindFileFromPath(const std::string& folder, std::vector<std::string>& files) {
  std::vector<std::string> folders;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
    // `is_directory` follows links, so the link test is needed to keep the walk inside the folder.
    const bool is_folder = !entry.is_symlink() && entry.is_directory();
    (is_folder ? folders : files).push_back(folder + '/' + entry.path().filename().native());
  }
  for (const std::string& below : folders) FindFileFromPath(below, files);
}

}  // namespace

void BaseFilesOperationTask::ThreadFunc() {
  const std::stop_token exiting = host::World::StopToken();
  m_Error.clear();
  try {
    std::vector<std::string> files;
    // The list is complete before the first visit, because visits delete files and a directory
    // iterator need not notice such changes consistently.
    FindFileFromPath(m_SourcePath, files);
    for (const std::string& path : files) {
      if (exiting.stop_requested()) return SetError("the app is exiting");
      // Drops the folder and the "/" after it: below "/data/res", "/data/res/ui/a.ab" becomes
      // "ui/a.ab".
      Visit(path, std::string_view(path).substr(m_SourcePath.size() + 1));
    }
  } catch (const std::exception& failure) {
    SetError(failure.what());
  }
}

void DeleteAllFilesTask::Visit(const std::string& path, std::string_view /*relative*/) {
  fs::remove(path);
  if (!EngineConfig::IsDistribution())
    host::Log::Info("[FileManager]Delete All Files ,  resPath is : {}  [delete]", path);
}

host::Routine FilesOperationContextTask::CoroutineMethod() {
  m_BaseFilesOperationTask->Run();
  co_yield m_BaseFilesOperationTask->UntilDone();
  const std::string& error = m_BaseFilesOperationTask->Error();
  m_Success = error.empty();
  if (!m_Success) host::Log::Error("[FileManager]Files Operation Failed: {}", error);
}

void FilesOperationContextTask::OnFinished() {
  FinishedEvent.Raise(this);
  PostFinishedEvent.Raise(this);
}

}  // namespace ZephonEngine
