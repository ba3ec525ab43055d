#pragma once

#include <string>
#include <vector>

#include "packer/file_tree.h"
#include "resources/facade/load_manager.h"
#include "resources/manager/base_resource_manager.h"
#include "support/engine_test.h"

namespace test {

/// Packs a source tree (docs/content.md) into the sandbox's package, and starts an engine root with the three indices
/// loaded. In development mode the source itself becomes the package.
void StartWithContent(const packer::FileTree& source, bool develop_mode = false);

/// Puts assets, named as they are requested, where a source tree has them.
packer::FileTree AsAssets(const packer::FileTree& assets);

/// The fixture of every test that loads assets.
///
///     Start({{"UI/Panel.prefab", R"({"name": "Panel"})"}});
///     ASSERT_TRUE(Pool({"UI/Panel.prefab"}));
///     Loader().GetGameObject("UI/Panel.prefab");
class ResourceTest : public WorldTest {
 protected:
  /// Make the object tagged "UIRoot" before the first use of `Loader`, when the test needs one.
  static void Start(const packer::FileTree& assets) { StartWithContent(AsAssets(assets)); }

  static ZephonEngine::LoadManager& Loader() { return ZephonEngine::LoadManager::Instance(); }
  static ZephonEngine::BaseResourceManager& Resources() {
    return ZephonEngine::EngineSystem::Current().ResourceManager();
  }

  /// Requests the assets and runs frames until the request has finished. False when it did not.
  [[nodiscard]] static bool Pool(std::vector<std::string> names,
                                 ZephonEngine::LoadPriority priority = ZephonEngine::LoadPriority::Default);

  /// Where the package keeps a bundle.
  static std::string PackagedBundle(const std::string& name);

  /// "name:count" for every handle of either cache that is held or still loaded, sorted.
  static std::vector<std::string> HeldHandles();
};

}  // namespace test
