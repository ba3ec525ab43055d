/*
 * Collects file records and assets, then answers lookups by name. Records come in first, through
 * BuildBoundFileInfo; BuildAssetFromFile then turns the names that they list into asset entries,
 * so a record added after it contributes no assets until it runs again. Each candidate asset
 * passes through Offer, which asks the asset filter before it replaces an entry. The sources of
 * the entries are held in m_AssetSources, since the entries point into them.
 */
#include "engine/indices/res_bundle_indices.h"

#include "engine/files/empty_argument.h"
#include "engine/files/file_util.h"
#include "host/base/log.h"

namespace ZephonEngine {
namespace {

// The digest is cleared when there is no record, so a caller's old value does not survive a failed
// lookup.
std::string LocationOf(const std::shared_ptr<const AssetFileInfo>* record, std::string* md5) {
  if (md5) *md5 = record ? (*record)->Md5() : "";
  return record ? (*record)->LocationPath() : "";
}

}  // namespace

const AssetFileInfo* ResBundleIndices::GetBundleFileInfo(std::string_view fileName) const {
  const auto* const record = m_BundleFileInfos.Find(fileName);
  return record ? record->get() : nullptr;
}

std::string ResBundleIndices::GetBundleURL(std::string_view fileName, std::string* md5) const {
  return LocationOf(m_BundleFileInfos.Find(fileName), md5);
}

std::string ResBundleIndices::GetBackUpBundleURL(std::string_view fileName, std::string* md5) const {
  return LocationOf(m_BackUpBundleFileInfos.Find(fileName), md5);
}

std::string ResBundleIndices::GetNativeAssetPath(std::string_view assetName, std::string_view prefix) const {
  const AssetInfo* const asset = GetAssetInfo(assetName);
  if (asset && asset->Storage() == AssetInfo::StorageMode::Native) {
    return FileUtil::PathCombine(prefix, asset->VirtualPath());
  }
  // An asset of another storage mode is logged before its name is used as the path; an unknown
  // asset takes the same way silently.
  if (asset) host::SharedLog::Error("Load Not Native. Use Origin: {}", assetName);
  return FileUtil::PathCombine(prefix, assetName);
}

// The last record of a name wins here, whatever its digest.
void ResBundleIndices::SetBackUpBundleFileInfo(std::shared_ptr<const AssetFileInfo> record) {
  if (record && !record->FileName().empty()) m_BackUpBundleFileInfos.Put(std::move(record));
}

void ResBundleIndices::BuildBoundFileInfo(std::shared_ptr<const AssetFileInfo> record) {
  if (!record || record->FileName().empty()) return;
  // Resource records are kept in a plain list, so several of the same name can stand side by side.
  if (record->IsResourceFile()) return m_ResourceFileInfos.push_back(std::move(record));
  const AssetFileInfo* const chosen = GetBundleFileInfo(record->FileName());
  // After a record with digest X, a second one with X takes its place, while one with Y is
  // dropped.
  if (!chosen || chosen->Md5() == record->Md5()) m_BundleFileInfos.Put(std::move(record));
}

void ResBundleIndices::BuildAssetInfo(std::string_view assetName, std::string_view fileName,
                                      AssetInfo::StorageMode storage, const Language* language,
                                      const Version* version) {
  if (assetName.empty()) return;
  ReportIfEmpty("AssetInfo", "virtualPath", fileName);
  // The name and the record share one heap block, so they stay where they are when m_AssetSources
  // grows, and the asset entry can go on pointing at them.
  const auto source = std::make_shared<std::pair<std::string, AssetFileInfo>>(assetName, fileName);
  auto& [name, record] = *source;
  record.SetLanguage(language);
  record.SetVersion(version);
  m_AssetSources.push_back(source);
  Offer(AssetInfo(name, record, storage));
}

// Without a filter the newcomer replaces the entry of its name, so the order of the offers
// decides.
void ResBundleIndices::Offer(const AssetInfo& asset) {
  if (FilterAsset(asset.Name(), asset.Version(), asset.Language())) m_AssetInfos.Put(asset);
}

void ResBundleIndices::BuildAssetFromFile() {
  // An upper bound, since names that occur twice are counted twice: 10 entries and records with 3
  // and 4 names reserve 17. It spares the list from growing and rehashing during the build.
  std::size_t count = m_AssetInfos.size();
  for (const auto& record : m_ResourceFileInfos) count += record->AssetNames().size();
  for (const auto& record : m_BundleFileInfos) count += record->AssetNames().size();
  m_AssetInfos.Reserve(count);
  m_AssetSources.reserve(m_AssetSources.size() + m_ResourceFileInfos.size() + m_BundleFileInfos.size());

  for (const auto& record : m_ResourceFileInfos) BuildAssetsOf(record, AssetInfo::StorageMode::Resources);
  // Coming second, a bundle's asset replaces a resource of the same name unless the filter
  // refuses.
  for (const auto& record : m_BundleFileInfos) BuildAssetsOf(record, AssetInfo::StorageMode::BundleFile);
}

void ResBundleIndices::BuildAssetsOf(const std::shared_ptr<const AssetFileInfo>& record,
                                     AssetInfo::StorageMode storage) {
  // Keeps the record alive for its assets even if m_BundleFileInfos later takes another in its
  // place.
  m_AssetSources.push_back(record);
  for (const std::string_view name : record->AssetNames()) Offer(AssetInfo(name, *record, storage));
}

// The callback is asked just when there is an old entry, so its first argument is not null.
bool ResBundleIndices::FilterAsset(std::string_view assetName, const Version* version, const Language* language) const {
  const AssetInfo* const old = GetAssetInfo(assetName);
  return !old || !FilteAsset_CB || FilteAsset_CB(old, version, language);
}

bool ResBundleIndices::FilterFile(std::string_view fileName, const Version* version, const Language* language) const {
  const AssetFileInfo* const old = GetBundleFileInfo(fileName);
  return !old || !FilterFile_CB || FilterFile_CB(old, version, language);
}

std::string ResBundleIndices::ToString() const {
  std::string text = "AssetInfo:\n";
  for (const AssetInfo& asset : m_AssetInfos) text += asset.ToString() + '\n';
  text += "Bundle AssetFileInfo:\n";
  for (const auto& record : m_BundleFileInfos) text += record->ToString() + '\n';
  text += "Resources AssetFileInfo:\n";
  for (const auto& record : m_ResourceFileInfos) text += record->ToString() + '\n';
  return text;
}

}  // namespace ZephonEngine
