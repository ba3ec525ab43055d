#include "engine/index_tasks/write_indices_tasks.h"

#include "engine/config/engine_config.h"
#include "engine/files/empty_argument.h"
#include "engine/files/file_util.h"
#include "engine/files/replace_file.h"

namespace ZephonEngine {

WriteIndicesTask::WriteIndicesTask(std::string_view taskName, std::string_view indexName, std::string fileName,
                                   std::shared_ptr<const TextIndex> indices)
    : m_IndexName(indexName), m_FileName(std::move(fileName)), m_Indices(std::move(indices)) {
  ReportIfEmpty(taskName, "fileName", m_FileName);
  if (!m_Indices) host::SharedLog::Error("{} indicies is null", taskName);
}

void WriteIndicesTask::ThreadFunc() {
  if (!m_Indices) return Fail(fmt::format("Write Null {}", m_IndexName));
  if (!FileUtil::CreateDirectory(m_FileName)) return Fail("Can't Create Folder For " + m_FileName);
  try {
    m_Success = ReplaceFile(m_FileName, m_Append ? OldContent::Keep : OldContent::Discard,
                            [this](std::ostream& stream) { return m_Indices->Save(stream); });
    if (!m_Success) Fail(fmt::format("Failed Write {} {}{}", m_IndexName, m_FileName, EngineConfig::Tmp_File_Suffix));
  } catch (const std::exception& failure) {
    m_Error = failure.what();
    host::Log::Exception(failure);
  }
}

void WriteIndicesTask::Fail(std::string error) {
  m_Error = std::move(error);
  host::Log::Error("{}", m_Error);
}

}  // namespace ZephonEngine
