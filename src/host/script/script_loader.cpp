/*
 * Looks a script up in the search folders, first added first, with `ui/main` and `ui/main.lua`
 * naming the same file.
 */
#include "host/script/script_loader.h"

#include "host/base/files.h"

namespace host {

std::optional<std::string> ScriptLoader::ReadFile(const std::string& file_name) {
  if (!StaysInside(file_name)) return std::nullopt;
  for (const std::string& folder : folders_) {
    const std::string path = folder + "/" + file_name + (file_name.ends_with(".lua") ? "" : ".lua");
    if (FileExists(path)) return host::ReadFile(path);
  }
  return std::nullopt;
}

}  // namespace host
