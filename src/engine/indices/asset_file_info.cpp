#include "engine/indices/asset_file_info.h"

#include "engine/config/engine_config.h"
#include "engine/files/empty_argument.h"
#include "engine/indices/index_fields.h"

namespace ZephonEngine {
namespace {

constexpr std::string_view kRecord = "AssetFileInfo";
constexpr char kItemEnd = ';';

enum Field { kName, kDigest, kSize, kAssets, kDependences, kAssetDependences, kLanguage, kVersion, kFieldCount };

AssetFileInfo::Names ReadNames(std::string_view field) {
  AssetFileInfo::Names names;
  names.reserve(std::ranges::count(field, kItemEnd));
  ForEachItem(field, kItemEnd, [&](std::string_view name) { names.emplace_back(name); });
  return names;
}

std::string WriteNames(const AssetFileInfo::Names& names) {
  std::string field;
  for (const std::string& name : names) field.append(name).push_back(kItemEnd);
  return field;
}

}  // namespace

AssetFileInfo::AssetFileInfo(std::string fileName) : m_FileName(std::move(fileName)) {
  ReportIfEmpty(kRecord, "fileName", m_FileName);
}

std::shared_ptr<AssetFileInfo> AssetFileInfo::FromCsv(std::string_view line) {
  const Fields<kFieldCount> fields(line, '\t');
  if (!IsRecord(kRecord, line, fields, Min_Property)) return nullptr;

  auto record = std::make_shared<AssetFileInfo>(std::string(fields[kName]));
  record->m_Md5 = fields[kDigest];
  record->m_Size = host::ParseInt(fields[kSize]).value_or(0);
  record->m_AssetNames = ReadNames(fields[kAssets]);
  record->m_DependenceFiles = ReadNames(fields[kDependences]);
  record->m_AssetDependenceFiles = ReadNames(fields[kAssetDependences]);
  record->SetLanguage(Language::FromString(fields[kLanguage]));
  record->SetVersion(Version::FromString(fields[kVersion]));
  return record;
}

std::string AssetFileInfo::ToCsv() const {
  std::string line = fmt::format("{}\t{}\t{}\t{}\t{}\t{}", m_FileName, m_Md5, m_Size, WriteNames(m_AssetNames),
                                 WriteNames(m_DependenceFiles), WriteNames(m_AssetDependenceFiles));
  const std::string language = Language::IsInvariant(Language()) ? "" : Language()->ToString();
  const std::string version = Version::IsNullOrEmpty(Version()) ? "" : Version()->ToString();
  if (!language.empty() || !version.empty()) line += fmt::format("\t{}\t{}", language, version);
  return line;
}

std::string AssetFileInfo::ToString() const {
  return fmt::format("{}\t{}\t{}", ToCsv(), m_LocationPath, VersionControl::ToString());
}

void AssetFileInfo::SetFileName(std::string name) { Rename(kRecord, m_FileName, std::move(name)); }

bool AssetFileInfo::IsResourceFile() const { return m_FileName == EngineConfig::Resources_Folder_Mark; }

}  // namespace ZephonEngine
