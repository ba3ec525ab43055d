#pragma once

#include <memory>
#include <string>

#include "engine/indices/asset_file_indices.h"
#include "engine/indices/lua_file_indices.h"
#include "engine/tasks/asyn_task.h"

namespace ZephonEngine {

/// Writes an index on a worker, by the crash-safe replace. Nobody may change the index meanwhile. Read the outcome on
/// the main thread, once the job is done.
class WriteIndicesTask : public AsynTask {
 public:
  const std::string& FileName() const { return m_FileName; }

  /// The records follow those in the file. Set it before `Run`.
  bool Append() const { return m_Append; }
  void SetAppend(bool append) { m_Append = append; }

  bool Success() const { return m_Success; }
  const std::string& Error() const { return m_Error; }

 protected:
  /// The two names are for messages, and must be literals.
  WriteIndicesTask(std::string_view taskName, std::string_view indexName, std::string fileName,
                   std::shared_ptr<const TextIndex> indices);

  const TextIndex* Indices() const { return m_Indices.get(); }

 private:
  void ThreadFunc() override;
  void Fail(std::string error);

  const std::string_view m_IndexName;
  const std::string m_FileName;
  const std::shared_ptr<const TextIndex> m_Indices;
  bool m_Append = false;
  bool m_Success = false;
  std::string m_Error;
};

class WriteFileIndicesTask final : public WriteIndicesTask {
 public:
  WriteFileIndicesTask(std::string fileName, std::shared_ptr<const AssetFileIndices> indices)
      : WriteIndicesTask("WriteFileIndicesTask", "AssetFileIndices", std::move(fileName), std::move(indices)) {}

  const AssetFileIndices* FileIndices() const { return static_cast<const AssetFileIndices*>(Indices()); }
};

class WriteLuaIndicesTask final : public WriteIndicesTask {
 public:
  WriteLuaIndicesTask(std::string fileName, std::shared_ptr<const LuaFileIndices> indices)
      : WriteIndicesTask("WriteLuaIndicesTask", "LuaFileIndices", std::move(fileName), std::move(indices)) {}

  const LuaFileIndices* LuaIndices() const { return static_cast<const LuaFileIndices*>(Indices()); }
};

}  // namespace ZephonEngine
