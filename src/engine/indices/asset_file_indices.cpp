#include "engine/indices/asset_file_indices.h"

namespace ZephonEngine {

void AssetFileIndices::Add(std::string_view line) {
  if (auto record = AssetFileInfo::FromCsv(line)) assetList.push_back(std::move(record));
}

void AssetFileIndices::DelAssetInfo(std::string_view fileName) {
  // The name may be that of a record which is about to go.
  std::erase_if(assetList,
                [name = std::string(fileName)](const auto& record) { return record && record->FileName() == name; });
}

void AssetFileIndices::WriteLines(LineWriter write) const {
  for (const auto& record : assetList) {
    if (record) write(record->ToCsv());
  }
}

}  // namespace ZephonEngine
