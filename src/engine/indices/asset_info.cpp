#include "engine/indices/asset_info.h"

#include <fmt/core.h>

namespace ZephonEngine {

std::string AssetInfo::ToString() const {
  static constexpr std::string_view kStorageNames[] = {"Resources", "Native", "BundleFile"};
  return fmt::format("{}\t{}\t{}\t{}", Name(), VirtualPath(), kStorageNames[static_cast<int>(m_StorageMode)],
                     Tags().ToString());
}

}  // namespace ZephonEngine
