#pragma once

#include "engine/indices/asset_file_info.h"
#include "engine/indices/text_index.h"

namespace ZephonEngine {

/// The file index: every content file, in the order of the lines, duplicates included. A malformed line is logged and
/// skipped.
class AssetFileIndices final : public TextIndex {
 public:
  const AssetFileList& AssetList() const { return assetList; }
  AssetFileList& AssetList() { return assetList; }
  void SetAssetList(AssetFileList list) { assetList = std::move(list); }
  bool IsEmpty() const { return assetList.empty(); }

  void Add(std::string_view line) override;
  /// Removes every record of that name.
  void DelAssetInfo(std::string_view fileName);

 private:
  void Clear() override { assetList.clear(); }
  void WriteLines(LineWriter write) const override;

  AssetFileList assetList;
};

}  // namespace ZephonEngine
