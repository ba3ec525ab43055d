/*
 * Writes the new content to a side file, and touches the old file only once the side file is
 * closed without an error.
 */
#include "engine/files/replace_file.h"

#include <filesystem>

#include "engine/config/engine_config.h"
#include "engine/files/zephon_file_stream.h"
#include "host/base/files.h"

namespace ZephonEngine {

namespace fs = std::filesystem;

bool ReplaceFile(const std::string& path, OldContent old_content, host::FunctionRef<bool(std::ostream&)> write) {
  const std::string temporary = path + EngineConfig::Tmp_File_Suffix;
  const std::string backup = path + EngineConfig::Back_File_Suffix;
  const bool exists = host::FileExists(path);

  // A leftover of an interrupted run would make `copy_file` throw, or would be appended to.
  fs::remove(temporary);
  if (old_content == OldContent::Keep && (exists || host::FileExists(backup))) {
    fs::copy_file(exists ? path : backup, temporary);
  }
  ZephonFileStream stream(temporary, FileMode::Append);
  if (!write(stream)) return false;
  // Throws when a write failed, which has to come out before the old file is replaced.
  stream.Close();

  if (exists) fs::copy_file(path, backup, fs::copy_options::overwrite_existing);
  fs::rename(temporary, path);
  // Comes last: when `path` was missing, the backup may be the only old copy until the rename is
  // done.
  fs::remove(backup);
  return true;
}

void ReplaceFile(const std::string& path, std::string_view bytes, OldContent old_content) {
  ReplaceFile(path, old_content, [&](std::ostream& stream) {
    stream << bytes;
    return true;
  });
}

}  // namespace ZephonEngine
