#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/indices/asset_dependence_indices.h"
#include "engine/indices/asset_file_indices.h"
#include "engine/indices/lua_file_indices.h"
#include "engine/tasks/asyn_task.h"

// The jobs that parse an index on a worker. Read a result on the main thread, once the job is done; it may be null.
namespace ZephonEngine {

/// Reads one file of the writable folder into an index.
class ReadIndexFileTask : public AsynTask {
 public:
  const std::string& FileName() const { return m_FileName; }
  /// Damage ended the read, so the index lacks the rest of the file.
  bool CutShort() const { return m_CutShort; }

 protected:
  ReadIndexFileTask(std::string_view taskName, std::string fileName);

  /// Null when there is no such file.
  template <class Index>
  std::shared_ptr<Index> Read() {
    auto index = std::make_shared<Index>();
    return ReadInto(*index) ? index : nullptr;
  }

 private:
  bool ReadInto(TextIndex& index);

  const std::string m_FileName;
  bool m_CutShort = false;
};

/// A file without records gives no index.
class ReadFileIndicesTask final : public ReadIndexFileTask {
 public:
  explicit ReadFileIndicesTask(std::string fileName) : ReadIndexFileTask("ReadFileIndicesTask", std::move(fileName)) {}

  const std::shared_ptr<AssetFileIndices>& FileIndices() const { return m_FileIndices; }

 private:
  void ThreadFunc() override;

  std::shared_ptr<AssetFileIndices> m_FileIndices;
};

/// A file without records gives an empty index.
class ReadLuaIndicesTask final : public ReadIndexFileTask {
 public:
  explicit ReadLuaIndicesTask(std::string fileName) : ReadIndexFileTask("ReadLuaIndicesTask", std::move(fileName)) {}

  const std::shared_ptr<LuaFileIndices>& LuaIndices() const { return m_LuaIndices; }

 private:
  void ThreadFunc() override { m_LuaIndices = Read<LuaFileIndices>(); }

  std::shared_ptr<LuaFileIndices> m_LuaIndices;
};

/// A file without records gives no index.
class ReadDependenceIndicesTask final : public ReadIndexFileTask {
 public:
  explicit ReadDependenceIndicesTask(std::string fileName)
      : ReadIndexFileTask("ReadDependenceIndicesTask", std::move(fileName)) {}

  const std::shared_ptr<AssetDependenceIndices>& DependenceIndices() const { return m_DependenceIndices; }

 private:
  void ThreadFunc() override;

  std::shared_ptr<AssetDependenceIndices> m_DependenceIndices;
};

/// Parses the bytes of a packaged index, and lets go of them. Without bytes there is no index.
template <class Index>
class ReadPackagedIndexTask : public AsynTask {
 public:
  /// `source` names the index in the log.
  explicit ReadPackagedIndexTask(std::optional<std::string> buffer, std::string source = "packaged index")
      : m_buffer(std::move(buffer)), m_Source(std::move(source)) {}

  /// Empty unless damage ended the read.
  const std::string& Error() const { return m_Error; }
  void SetError(std::string text) { m_Error = std::move(text); }

 protected:
  std::shared_ptr<Index> m_Indices;

 private:
  void ThreadFunc() override {
    const std::optional<std::string> bytes = std::exchange(m_buffer, std::nullopt);
    if (!bytes) return;
    m_Indices = std::make_shared<Index>();
    if (!m_Indices->LoadBytes(*bytes, m_Source)) SetError(m_Source + " is damaged");
  }

  std::optional<std::string> m_buffer;
  const std::string m_Source;
  std::string m_Error;
};

class ReadAppIndicesTask final : public ReadPackagedIndexTask<AssetFileIndices> {
 public:
  using ReadPackagedIndexTask::ReadPackagedIndexTask;

  const std::shared_ptr<AssetFileIndices>& FileIndices() const { return m_Indices; }
};

class ReadAppLuaIndicesTask final : public ReadPackagedIndexTask<LuaFileIndices> {
 public:
  using ReadPackagedIndexTask::ReadPackagedIndexTask;

  const std::shared_ptr<LuaFileIndices>& LuaIndices() const { return m_Indices; }
};

}  // namespace ZephonEngine
