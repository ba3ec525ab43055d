#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/folder_jobs/files_operation_tasks.h"
#include "engine/indices/lua_file_indices.h"
#include "engine/indices/res_bundle_indices.h"

namespace ZephonEngine {

/// Deletes every file that neither index lists, or whose digest is not the listed one. The version, index and hot-fix
/// files are spared. It shares the two indices, which nobody may change while it runs; meeting a file whose index is
/// null is a failure.
class CheckFilesIntegrityTask final : public BaseFilesOperationTask {
 public:
  CheckFilesIntegrityTask(std::string sourcePath, std::shared_ptr<const ResBundleIndices> resIndices,
                          std::shared_ptr<const LuaFileIndices> luaIndices);

 private:
  void Visit(const std::string& path, std::string_view relative) override;

  /// The digest that the index gives for that plain name; none when it does not list it.
  std::optional<std::string_view> ListedDigest(std::string_view name) const;

  const std::shared_ptr<const ResBundleIndices> m_ResIndices;
  const std::shared_ptr<const LuaFileIndices> m_LuaFileIndices;
};

}  // namespace ZephonEngine
