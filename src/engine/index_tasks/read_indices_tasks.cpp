#include "engine/index_tasks/read_indices_tasks.h"

#include "engine/files/empty_argument.h"
#include "engine/files/zephon_file_stream.h"
#include "host/base/files.h"

namespace ZephonEngine {
namespace {

template <class Index>
std::shared_ptr<Index> UnlessEmpty(std::shared_ptr<Index> index) {
  return index && !index->IsEmpty() ? index : nullptr;
}

}  // namespace

ReadIndexFileTask::ReadIndexFileTask(std::string_view taskName, std::string fileName)
    : m_FileName(std::move(fileName)) {
  ReportIfEmpty(taskName, "fileName", m_FileName);
}

bool ReadIndexFileTask::ReadInto(TextIndex& index) {
  if (!host::FileExists(m_FileName)) return false;
  ZephonFileStream stream(m_FileName, FileMode::Open);
  m_CutShort = !index.Load(stream, m_FileName);
  return true;
}

void ReadFileIndicesTask::ThreadFunc() { m_FileIndices = UnlessEmpty(Read<AssetFileIndices>()); }

void ReadDependenceIndicesTask::ThreadFunc() { m_DependenceIndices = UnlessEmpty(Read<AssetDependenceIndices>()); }

}  // namespace ZephonEngine
