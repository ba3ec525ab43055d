#pragma once

#include <optional>
#include <string>

#include "host/base/text.h"
#include "host/script/script_loader.h"

/// Finds a script: among the downloaded ones, in the app's script pack, among its built-in resources, and last in the
/// folders of loose scripts. It needs the engine root, with the script index loaded. Main thread only.
class LuaResLoader final : public host::ScriptLoader {
 public:
  LuaResLoader();

  std::optional<std::string> ReadFile(const std::string& fileName) override;

 private:
  struct LuaFileCfg {
    std::size_t StartPos;
    std::size_t FileLength;
  };

  void ReadPack();
  void AddPackEntry(std::string_view entry);
  std::optional<std::string> ReadDownLoadFile(const std::string& storedName) const;
  std::optional<std::string> ReadResourceFile(std::string_view key, const std::string& storedName) const;

  /// By script name, without ".lua".
  host::TextMap<LuaFileCfg> luaCfgDic;
  std::string luaBytes;
};
