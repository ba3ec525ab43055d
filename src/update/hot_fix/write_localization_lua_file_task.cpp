/*
 * Chains the writes of each path through futures. `Run` puts this write's future into a map by
 * path and takes out the one that was there; on the worker, `ThreadFunc` waits for that one,
 * writes, and then fulfils its own promise, which lets the next write go on. The coroutine task
 * runs one such job and waits for it frame by frame, so the main thread does not block.
 */
#include "update/hot_fix/write_localization_lua_file_task.h"

#include "engine/files/empty_argument.h"
#include "engine/files/file_util.h"
#include "engine/files/replace_file.h"
#include "host/base/files.h"
#include "host/base/text.h"
#include "host/base/world.h"
#include "update/download/target_claim.h"

namespace ZephonEngine {
namespace {

/// The end of the latest write of each path. It outlives a restart, as the jobs do.
struct LatestWrites {
  host::TextMap<std::future<void>> by_path;
};

}  // namespace

WriteLocalizationLuaFileTask::WriteLocalizationLuaFileTask(std::string fileName, std::string fileContent,
                                                           ExistingFile existing)
    : m_FileName(std::move(fileName)), m_FileContent(std::move(fileContent)), m_Existing(existing) {
  ReportIfEmpty("WriteLocalizationLuaFileTask", "fileName", m_FileName);
}

void WriteLocalizationLuaFileTask::Run() {
  // A second call during a write does nothing, as it would replace the promise that the worker has
  // yet to fulfil.
  if (!IsDone()) return;
  m_Success = false;
  m_Error.clear();
  // A promise yields one future and is fulfilled once, so each run needs a new one.
  m_ThisWrite = {};
  // This comes before the job is handed to the pool, so that the chain has the order of the calls:
  // of writes A, B and C, B waits for A, and C for B.
  m_PreviousWrite = std::exchange(host::World::Get<LatestWrites>().by_path[m_FileName], m_ThisWrite.get_future());
  AsynTask::Run();
}

void WriteLocalizationLuaFileTask::ThreadFunc() {
  // The pool starts jobs in order, so the previous write is running or done: this cannot wait for ever.
  if (m_PreviousWrite.valid()) m_PreviousWrite.wait();
  try {
    Write();
  } catch (const std::exception& failure) {
    m_Error = failure.what();
    host::SharedLog::Exception(failure);
  }
  // Reached after a success, an early return and a caught exception alike, because the next write
  // of the path waits for it.
  m_ThisWrite.set_value();
}

void WriteLocalizationLuaFileTask::Write() {
  if (!FileUtil::CreateDirectory(m_FileName)) {
    m_Error = "Can't Create Folder For " + m_FileName;
    return host::SharedLog::Error("{}", m_Error);
  }
  const TargetClaim claim(m_FileName);
  if (!claim.Held()) return;
  // Tested only after the wait and under the claim, so that `Keep` also sees a file that the
  // previous write has just made.
  if (m_Existing == ExistingFile::Replace || !host::FileExists(m_FileName)) {
    ReplaceFile(m_FileName, m_FileContent, m_Append ? OldContent::Keep : OldContent::Discard);
  }
  m_Success = true;
}

WriteLocalizationLuaFileCoroutineTask::WriteLocalizationLuaFileCoroutineTask(std::string fileName,
                                                                             std::string fileContent,
                                                                             ExistingFile existing)
    : m_InnerTask(
          std::make_shared<WriteLocalizationLuaFileTask>(std::move(fileName), std::move(fileContent), existing)) {}

host::Routine WriteLocalizationLuaFileCoroutineTask::CoroutineMethod() {
  m_InnerTask->Run();
  co_yield m_InnerTask->UntilDone();
}

}  // namespace ZephonEngine
