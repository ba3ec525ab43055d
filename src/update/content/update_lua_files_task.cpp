#include "update/content/update_lua_files_task.h"

#include "engine/config/engine_config.h"
#include "engine/files/empty_argument.h"
#include "engine/files/file_util.h"
#include "engine/index_tasks/read_indices_tasks.h"
#include "host/assets/built_in.h"

namespace ZephonEngine {
namespace {

constexpr std::string_view kTaskName = "UpdateLuaFilesTask";

/// Empty when there is no such resource.
LuaFileIndices ReadShipped(const std::string& resource) {
  LuaFileIndices shipped;
  if (resource.empty()) return shipped;
  if (const auto bytes = host::BuiltIn::ReadText(resource)) shipped.LoadBytes(*bytes, resource);
  return shipped;
}

}  // namespace

UpdateLuaFilesTask::UpdateLuaFilesTask(std::string url, std::string localPath, std::string luaIndicesName,
                                       std::string_view appLuaIndicesPath, std::string internetProxy)
    : BaseUpdateTask(kTaskName, std::move(url), std::move(localPath), std::move(internetProxy)),
      m_LuaIndicesName(std::move(luaIndicesName)),
      m_AppLuaIndicesPath(FileUtil::WithoutExtension(appLuaIndicesPath)) {
  ReportIfEmpty(kTaskName, "luaIndicesName", m_LuaIndicesName);
}

host::Routine UpdateLuaFilesTask::ListFiles(std::optional<std::vector<ListedFile>>& files) {
  const auto read = StartJob<ReadLuaIndicesTask>(m_LuaIndicesName);
  co_yield read->UntilDone();
  if (!read->LuaIndices() || read->LuaIndices()->IsEmpty() || read->CutShort()) co_return;

  const LuaFileIndices shipped = ReadShipped(m_AppLuaIndicesPath);
  files.emplace();
  for (const auto& [folder, scripts] : read->LuaIndices()->AssetDic()) {
    for (const LuaFileInfo& script : scripts) {
      const LuaFileInfo* const packaged = shipped.Find(folder, script.FileName());
      if (packaged && packaged->Md5() == script.Md5()) continue;
      files->push_back({.name = FileUtil::PathCombine(folder, script.FileName()),
                        .md5 = script.Md5(),
                        .size = script.Size(),
                        .suffix = EngineConfig::Binary_Assets_Postfix});
    }
  }
}

}  // namespace ZephonEngine
