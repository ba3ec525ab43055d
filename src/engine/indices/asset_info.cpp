#include "engine/indices/asset_info.h"

#include "engine/files/empty_argument.h"

namespace ZephonEngine {

AssetInfo::AssetInfo(std::string name, std::string virtualPath, StorageMode storage,
                     const ZephonEngine::Language* language, const ZephonEngine::Version* version)
    : m_Name(std::move(name)), m_VirtualPath(std::move(virtualPath)), m_StorageMode(storage) {
  ReportIfEmpty("AssetInfo", "name", m_Name);
  ReportIfEmpty("AssetInfo", "virtualPath", m_VirtualPath);
  SetLanguage(language);
  SetVersion(version);
}

void AssetInfo::SetName(std::string name) {
  if (!name.empty()) m_Name = std::move(name);
}

void AssetInfo::SetVirtualPath(std::string path) {
  if (!path.empty()) m_VirtualPath = std::move(path);
}

std::string AssetInfo::ToString() const {
  static constexpr std::string_view kStorageNames[] = {"Resources", "Native", "BundleFile"};
  return fmt::format("{}\t{}\t{}\t{}", m_Name, m_VirtualPath, kStorageNames[static_cast<int>(m_StorageMode)],
                     VersionControl::ToString());
}

}  // namespace ZephonEngine
