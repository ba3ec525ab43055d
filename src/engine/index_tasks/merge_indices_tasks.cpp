#include "engine/index_tasks/merge_indices_tasks.h"

#include "engine/files/empty_argument.h"
#include "engine/index_tasks/read_indices_tasks.h"
#include "engine/index_tasks/write_indices_tasks.h"

namespace ZephonEngine {

BaseMergeIndicesTask::BaseMergeIndicesTask(std::string_view name, std::string mainFile, std::string newFile,
                                           const ZephonEngine::Version* ver)
    : m_Name(name), m_MainFile(std::move(mainFile)), m_NewFile(std::move(newFile)), m_Version(ver) {
  const std::string taskName = fmt::format("{}Task", name);
  ReportIfEmpty(taskName, "mainFile", m_MainFile);
  ReportIfEmpty(taskName, "newFile", m_NewFile);
}

host::Routine BaseMergeIndicesTask::Write(std::shared_ptr<WriteIndicesTask> job) {
  job->Run();
  co_yield job->UntilDone();
  if (!job->Success()) co_return Fail("Write Failed To", m_MainFile);
  host::SharedLog::Info("Success {}", m_Name);
  m_Success = true;
}

void BaseMergeIndicesTask::Fail(std::string_view what, std::string_view file) {
  m_Error = fmt::format("{}Task {} {}", m_Name, what, file);
  host::SharedLog::Error("{}", m_Error);
}

host::Routine MergeIndicesTask::CoroutineMethod() {
  const auto read = StartJob<ReadFileIndicesTask>(NewFile());
  co_yield read->UntilDone();
  const std::shared_ptr<AssetFileIndices>& indices = read->FileIndices();
  if (!indices || read->CutShort()) co_return Fail("Read No AssetFileIndices In", NewFile());

  for (const auto& record : indices->AssetList()) {
    if (Version::IsNullOrEmpty(record->Version())) record->SetVersion(Version());
  }
  co_yield Write(std::make_shared<WriteFileIndicesTask>(MainFile(), indices));
}

host::Routine MergeLuaIndicesTask::CoroutineMethod() {
  const auto read = StartJob<ReadLuaIndicesTask>(NewFile());
  co_yield read->UntilDone();
  const std::shared_ptr<LuaFileIndices>& indices = read->LuaIndices();
  if (!indices || indices->IsEmpty() || read->CutShort()) co_return Fail("Read No LuaFileIndices In", NewFile());

  co_yield Write(std::make_shared<WriteLuaIndicesTask>(MainFile(), indices));
}

}  // namespace ZephonEngine
