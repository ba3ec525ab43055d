#include "engine/indices/asset_file_info.h"

#include "engine/config/engine_config.h"
#include "engine/files/empty_argument.h"
#include "engine/indices/index_fields.h"

namespace ZephonEngine {
namespace {

constexpr std::string_view kRecord = "AssetFileInfo";

namespace column {
enum { kName, kDigest, kSize, kAssets, kDependences, kAssetDependences, kLanguage, kVersion, kCount };
}

}  // namespace

AssetFileInfo::AssetFileInfo(std::string_view fileName) {
  ReportIfEmpty(kRecord, "fileName", fileName);
  SetTexts({fileName});
}

std::shared_ptr<AssetFileInfo> AssetFileInfo::FromCsv(std::string_view line) {
  const Fields<column::kCount> fields(line, '\t');
  if (!IsRecord(kRecord, line, fields, Min_Property)) return nullptr;

  auto record = std::make_shared<AssetFileInfo>(fields[column::kName]);
  record->SetTexts({fields[column::kName], fields[column::kDigest], fields[column::kAssets],
                    fields[column::kDependences], fields[column::kAssetDependences]});
  record->m_Size = host::ParseInt(fields[column::kSize]).value_or(0);
  record->SetLanguage(Language::FromString(fields[column::kLanguage]));
  record->SetVersion(Version::FromString(fields[column::kVersion]));
  return record;
}

std::string AssetFileInfo::ToCsv() const {
  std::string line = fmt::format("{}\t{}\t{}\t{}\t{}\t{}", FileName(), Md5(), m_Size, Joined(AssetNames()),
                                 Joined(Dependences()), Joined(AssetDependences()));
  const std::string language = Language::IsInvariant(Language()) ? "" : Language()->ToString();
  const std::string version = Version::IsNullOrEmpty(Version()) ? "" : Version()->ToString();
  if (!language.empty() || !version.empty()) line += fmt::format("\t{}\t{}", language, version);
  return line;
}

std::string AssetFileInfo::ToString() const {
  return fmt::format("{}\t{}\t{}", ToCsv(), LocationPath(), VersionControl::ToString());
}

void AssetFileInfo::SetFileName(std::string_view name) {
  if (IsNewName(kRecord, name)) SetText(kFileName, name);
}

bool AssetFileInfo::IsResourceFile() const { return FileName() == EngineConfig::Resources_Folder_Mark; }

void AssetFileInfo::SetText(Piece piece, std::string_view text) {
  Pieces texts;
  for (int i = 0; i < kPieceCount; ++i) texts[i] = i == piece ? text : Text(static_cast<Piece>(i));
  SetTexts(texts);
}

// Built aside, because the new texts may be views into the old.
void AssetFileInfo::SetTexts(const Pieces& texts) {
  std::size_t length = 0;
  for (const std::string_view text : texts) length += text.size();
  std::string joined;
  joined.reserve(length);
  for (int i = 0; i < kPieceCount; ++i) m_Ends[i] = static_cast<std::uint32_t>(joined.append(texts[i]).size());
  m_Texts = std::move(joined);
}

}  // namespace ZephonEngine
