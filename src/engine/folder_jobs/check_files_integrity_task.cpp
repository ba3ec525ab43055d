/*
 * Compares each file that the base class's walk finds with the script index or the file index, and
 * deletes what does not match. The digest is first taken out of the file's name; the plain name
 * then selects the index and the expected digest. Content is digested only for a listed file, so
 * unlisted ones go without being read. An exception, such as that for a null index, passes to the
 * walk and ends it, and what was deleted until then stays deleted.
 */
#include "engine/folder_jobs/check_files_integrity_task.h"

#include <filesystem>

#include "engine/config/engine_config.h"
#include "engine/files/file_util.h"
#include "host/base/log.h"
#include "host/base/text.h"

namespace ZephonEngine {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kScriptEnding = ".lua.bytes";
constexpr std::string_view kScriptFolder = "Lua/";
constexpr std::size_t kDigestLength = 32;

bool IsSpared(std::string_view relative) {
  static constexpr std::string_view kWords[] = {EngineConfig::Version_Folder, EngineConfig::LocalizationDiff_Name,
                                                EngineConfig::ConfigDiff_Name, EngineConfig::HotFixLocalizationPath,
                                                EngineConfig::HotFixConfigPath};
  // A word counts anywhere in the relative path, in a folder's name as well as in the file's.
  return std::ranges::any_of(kWords, [&](std::string_view word) { return host::Contains(relative, word); });
}

bool IsLuaFile(std::string_view path) { return host::Contains(path, kScriptEnding); }

/// Whether `text` ends with a "." and a digest.
bool EndsWithDigest(std::string_view text) {
  // The last character that is not a hexadecimal digit must be the dot, with exactly 32 digits
  // after it; a run of 31 or 33 is no digest.
  const std::size_t dot = text.find_last_not_of("0123456789ABCDEFabcdef");
  return dot != text.npos && text[dot] == '.' && text.size() - dot - 1 == kDigestLength;
}

/// Takes out the digest before the extension, or at the end of a name without one. Any other "." stays.
std::string RemoveMd5(std::string_view path) {
  // Two places are tried. With D for a digest, "icon.D.png" is cut before ".png" and "icon.D" at
  // its end. "Main.lua.D.bytes" does not contain the script ending, so its last dot is used, which
  // gives "Main.lua.bytes".
  for (const std::size_t end : {IsLuaFile(path) ? path.rfind(kScriptEnding) : path.rfind('.'), path.size()}) {
    if (end == path.npos || !EndsWithDigest(path.substr(0, end))) continue;
    return std::string(path).erase(end - kDigestLength - 1, kDigestLength + 1);
  }
  return std::string(path);
}

/// A script as its index names it: "Lua/ui/Main.lua.bytes" is "ui/Main.lua".
std::string_view ScriptKey(std::string_view name) {
  if (name.starts_with(kScriptFolder)) name.remove_prefix(kScriptFolder.size());
  return name.substr(0, name.rfind(EngineConfig::Binary_Assets_Postfix));
}

/// Only a regular file is read: a link may lead anywhere, and a pipe may never end.
std::string DigestOf(const std::string& path) {
  // Anything else gives an empty digest, as does a file that cannot be read, and so differs from
  // any listed digest that is not empty.
  return fs::is_regular_file(fs::symlink_status(path)) ? FileUtil::GetMD5(path) : "";
}

}  // namespace

CheckFilesIntegrityTask::CheckFilesIntegrityTask(std::string sourcePath,
                                                 std::shared_ptr<const ResBundleIndices> resIndices,
                                                 std::shared_ptr<const LuaFileIndices> luaIndices)
    : BaseFilesOperationTask(std::move(sourcePath)),
      m_ResIndices(std::move(resIndices)),
      m_LuaFileIndices(std::move(luaIndices)) {}

void CheckFilesIntegrityTask::Visit(const std::string& path, std::string_view relative) {
  if (IsSpared(relative)) return;
  // A file that is listed as it stands only looks as if it carried a digest.
  const std::string name = ListedDigest(relative) ? std::string(relative) : RemoveMd5(relative);
  // Asks the plain name, since a digest inside ".lua.bytes" would hide the ending.
  const bool script = IsLuaFile(name);
  const std::string_view key = script ? ScriptKey(name) : name;
  const std::string_view kind = script ? "Lua " : "";
  const bool verbose = !EngineConfig::IsDistribution();

  // The digests are compared exactly below, and `GetMD5` writes upper-case digits, so the index
  // has to give upper case too.
  const std::optional<std::string_view> listed = ListedDigest(name);
  if (!listed) {
    fs::remove(path);
    if (verbose) host::Log::Error("unknown {}file, path is : {}  [delete]", kind, key);
  } else if (const std::string digest = DigestOf(path); digest != *listed) {
    if (verbose) {
      host::Log::Warning("[FileManager]Check {}Files MD5 ,  resPath is : {}  [delete] ,error md5 is {} , res md5 is {}",
                         kind, key, digest, *listed);
    }
    fs::remove(path);
  } else if (verbose) {
    host::Log::Info("[FileManager]Check {}Files MD5 ,  resPath is : {}  [retain]", kind, key);
  }
}

std::optional<std::string_view> CheckFilesIntegrityTask::ListedDigest(std::string_view name) const {
  if (IsLuaFile(name)) {
    if (!m_LuaFileIndices) throw std::logic_error("there is no script index");
    // A script outside "Lua/" counts as unlisted, even when the index has its key.
    const LuaFileInfo* const script =
        name.starts_with(kScriptFolder) ? m_LuaFileIndices->Find(ScriptKey(name)) : nullptr;
    return script ? std::optional<std::string_view>(script->Md5()) : std::nullopt;
  }
  if (!m_ResIndices) throw std::logic_error("there is no file index");
  const AssetFileInfo* const record = m_ResIndices->GetBundleFileInfo(name);
  return record ? std::optional(record->Md5()) : std::nullopt;
}

}  // namespace ZephonEngine
