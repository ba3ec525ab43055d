/*
 * Reads two copies of the version file, picks the one in effect, and writes the copy that later
 * loads read. The packaged copy comes through a web request, the written one straight from the
 * disk. Both go through one parser, which splits at "|" and is told where the script version
 * stands. A failure to read or parse is logged and ends as the empty version, so that the other
 * copy can still be used.
 */
#include "engine/index_tasks/load_asset_version_task.h"

#include "engine/config/engine_config.h"
#include "engine/files/ascii_text.h"
#include "engine/files/file_util.h"
#include "engine/files/replace_file.h"
#include "host/base/files.h"
#include "host/base/log.h"
#include "host/base/text.h"
#include "host/io/web_request.h"

namespace ZephonEngine {
namespace {

constexpr std::size_t kScriptField = 1;
/// The packaged copy names the script index for 64-bit systems, then that for 32-bit ones.
constexpr std::size_t kPackagedScriptField = kIs64BitSystem ? 1 : 2;

/// The last two versions are counted from the end, which reads the four-field and the five-field form alike.
std::shared_ptr<AssetVersion> ParseVersions(std::string_view text, std::size_t script_field, std::string_view source) {
  const std::vector<std::string_view> fields = host::Split(text, '|');
  // `script_field` is at least 1, so text that passes has two fields or more, and `size() - 2`
  // below cannot wrap around.
  if (fields.size() <= script_field) throw std::invalid_argument(fmt::format("{}: too few version fields", source));
  const auto field = [&](std::size_t index) { return std::string(host::Trim(fields[index])); };
  // With script field 2, "7|a|b|8|9" gives 7, b, 8 and 9. With script field 1, "7|a|8|9" gives 7,
  // a, 8 and 9.
  return std::make_shared<AssetVersion>(field(0), field(script_field), field(fields.size() - 2),
                                        field(fields.size() - 1));
}

}  // namespace

LoadAssetVersionTask::LoadAssetVersionTask(std::string appVersionPath, std::string dynamicVersionPath)
    : m_AppVersionPath(std::move(appVersionPath)), m_DynamicVersionPath(std::move(dynamicVersionPath)) {}

host::Routine LoadAssetVersionTask::CoroutineMethod() {
  const auto request = host::WebRequest::Get(m_AppVersionPath);
  co_yield request;
  m_AppVersion = ReadPackagedCopy(*request);
  m_Version = ReadWrittenCopy();
  // Needs the packaged versions, so that copy is read before this choice.
  if (m_Version->IsEmpty()) m_Version = m_AppVersion;
  m_Success = true;
}

std::shared_ptr<AssetVersion> LoadAssetVersionTask::ReadPackagedCopy(const host::WebRequest& request) {
  // A failed request is only logged; `m_Error` is kept for text that cannot be parsed.
  if (request.Failed()) host::SharedLog::Info("Load App Asset Version Failed: {}", request.Error());
  const std::string text = DecodeAscii(request.Body());
  if (text.empty()) return AssetVersion::Empty();
  try {
    // Only the first line counts. Without a line break the search gives `npos`, and the whole text
    // is taken.
    return ParseVersions(text.substr(0, text.find_first_of("\r\n")), kPackagedScriptField, m_AppVersionPath);
  } catch (const std::exception& failure) {
    m_Error = failure.what();
    host::SharedLog::Exception(failure);
    return AssetVersion::Empty();
  }
}

std::shared_ptr<AssetVersion> LoadAssetVersionTask::ReadWrittenCopy() const {
  std::string path = m_DynamicVersionPath;
  // The backup that `ReplaceFile` makes stands in only when the file itself is missing.
  if (!host::FileExists(path)) path += EngineConfig::Back_File_Suffix;
  try {
    const std::string text = host::FileExists(path) ? DecodeAscii(host::ReadFile(path)) : "";
    if (!text.empty()) return ParseVersions(text, kScriptField, path);
  } catch (const std::exception& failure) {
    host::SharedLog::Exception(failure);
  }
  return AssetVersion::Empty();
}

bool LoadAssetVersionTask::WriteVersionFile(const std::shared_ptr<AssetVersion>& ver, const std::string& filePath) {
  // Refused before anything is written, so that a blank version does not replace a usable file.
  if (!ver || ver->IsEmpty()) {
    host::SharedLog::Error("Null or Empty Asset Version");
    return false;
  }
  // `ReplaceFile` needs the folder to exist and does not make it.
  if (!FileUtil::CreateDirectory(filePath)) {
    host::SharedLog::Error("Can't Create Folder For {}", filePath);
    return false;
  }
  try {
    // Four fields with the script version at index 1, which is where `ReadWrittenCopy` looks for
    // it through `kScriptField`.
    ReplaceFile(filePath, EncodeAscii(fmt::format("{}|{}|{}|{}", ver->FileVersion(), ver->LuaVersion(),
                                                  ver->LocalizationLuaVersion(), ver->ConfigLuaVersion())));
    return true;
  } catch (const std::exception& failure) {
    host::SharedLog::Error("Write Asset Version File Failed {}", filePath);
    host::SharedLog::Exception(failure);
    return false;
  }
}

}  // namespace ZephonEngine
