#include "engine/versions/asset_version.h"

#include "host/base/world.h"

namespace ZephonEngine {
namespace {

// Lives in the world, so repeated calls of `Empty` return the same object instead of allocating a
// new one.
struct EmptyAssetVersion {
  const std::shared_ptr<AssetVersion> version = std::make_shared<AssetVersion>("", "", "", "");
};

}  // namespace

AssetVersion::AssetVersion(std::string fileVersion, std::string luaVersion, std::string localizationLuaVersion,
                           std::string configLuaVersion)
    : m_FileVersion(std::move(fileVersion)),
      m_LuaVersion(std::move(luaVersion)),
      m_LocalizationLuaVersion(std::move(localizationLuaVersion)),
      m_ConfigLuaVersion(std::move(configLuaVersion)) {}

const std::shared_ptr<AssetVersion>& AssetVersion::Empty() { return host::World::Get<EmptyAssetVersion>().version; }

}  // namespace ZephonEngine
