#pragma once

#include <functional>
#include <memory>

#include "engine/indices/asset_file_info.h"
#include "engine/indices/asset_info.h"
#include "engine/indices/named_list.h"

namespace ZephonEngine {

// True when a newcomer of that version and language is to replace `old`.
using FilterAssetCallback = std::function<bool(const AssetInfo* old, const Version*, const Language*)>;
using FilterFileCallback = std::function<bool(const AssetFileInfo* old, const Version*, const Language*)>;

/// The lookup that resolves every load: from an asset to its file, and from a file to the record of the copy to read,
/// with the packaged record to fall back on. Held in a `std::shared_ptr`.
///
/// It is built on the main thread and never changes once it is installed, so from then on any thread may read it, and
/// the pointers that it gives last as long as it does.
class ResBundleIndices {
 public:
  // Null when there is none.
  const AssetInfo* GetAssetInfo(std::string_view assetName) const { return m_AssetInfos.Find(assetName); }
  const AssetFileInfo* GetBundleFileInfo(std::string_view fileName) const;
  bool HasAssetInfo(std::string_view assetName) const { return GetAssetInfo(assetName) != nullptr; }
  bool HasBundleFileInfo(std::string_view fileName) const { return GetBundleFileInfo(fileName) != nullptr; }

  // The folder of the chosen copy, or of the packaged one, and that copy's digest. Both are empty when there is none.
  std::string GetBundleURL(std::string_view fileName, std::string* md5 = nullptr) const;
  std::string GetBackUpBundleURL(std::string_view fileName, std::string* md5 = nullptr) const;

  /// The prefix joined with a loose file's path or, for any other asset, with its name.
  std::string GetNativeAssetPath(std::string_view assetName, std::string_view prefix) const;

  void SetBackUpBundleFileInfo(std::shared_ptr<const AssetFileInfo> record);
  /// The first digest seen for a name wins, and among records of that digest the last. Adding the downloaded index
  /// first therefore chooses the packaged copy wherever it is the same file.
  void BuildBoundFileInfo(std::shared_ptr<const AssetFileInfo> record);
  /// Adds or replaces one asset, if the asset filter allows.
  void BuildAssetInfo(std::string_view assetName, std::string_view fileName, AssetInfo::StorageMode storage,
                      const Language* language, const Version* version);
  /// Adds the assets of the built-in resources, then those of the chosen records.
  void BuildAssetFromFile();

  // True when there is no entry of that name, no filter, or the filter lets the newcomer replace it.
  bool FilterAsset(std::string_view assetName, const Version* version, const Language* language) const;
  bool FilterFile(std::string_view fileName, const Version* version, const Language* language) const;

  std::string ToString() const;

  FilterAssetCallback FilteAsset_CB;
  /// Only `FilterFile` asks it: choosing records does not.
  FilterFileCallback FilterFile_CB;

 private:
  using Records = NamedList<std::shared_ptr<const AssetFileInfo>, &AssetFileInfo::FileName>;

  void BuildAssetsOf(const std::shared_ptr<const AssetFileInfo>& record, AssetInfo::StorageMode storage);
  void Offer(const AssetInfo& asset);

  NamedList<AssetInfo, &AssetInfo::Name> m_AssetInfos;
  Records m_BundleFileInfos;
  Records m_BackUpBundleFileInfos;
  std::vector<std::shared_ptr<const AssetFileInfo>> m_ResourceFileInfos;
  /// What the asset entries point into.
  std::vector<std::shared_ptr<const void>> m_AssetSources;
};

}  // namespace ZephonEngine
