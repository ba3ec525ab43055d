#pragma once

#include "update/content/base_update_task.h"

namespace ZephonEngine {

/// Brings the downloaded scripts up to a new script index. Main thread only.
class UpdateLuaFilesTask final : public BaseUpdateTask {
 public:
  /// `appLuaIndicesPath` names the packaged index, a built-in text resource, with its extension. It and the proxy may
  /// be empty.
  UpdateLuaFilesTask(std::string url, std::string localPath, std::string luaIndicesName,
                     std::string_view appLuaIndicesPath, std::string internetProxy);

  const std::string& LuaIndicesName() const { return m_LuaIndicesName; }

 private:
  host::Routine ListFiles(std::optional<std::vector<ListedFile>>& files) override;

  const std::string m_LuaIndicesName;
  const std::string m_AppLuaIndicesPath;
};

}  // namespace ZephonEngine
