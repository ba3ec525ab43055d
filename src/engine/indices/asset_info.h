#pragma once

#include <string>

#include "engine/versions/version_control.h"

namespace ZephonEngine {

/// Where one asset is kept. The lookup owns it.
class AssetInfo final : public VersionControl {
 public:
  enum class StorageMode {
    /// Among the built-in resources.
    Resources,
    /// A loose file; development mode only.
    Native,
    BundleFile,
  };

  AssetInfo(std::string name, std::string virtualPath, StorageMode storage, const ZephonEngine::Language* language,
            const ZephonEngine::Version* version);

  // The setters ignore an empty text.
  const std::string& Name() const { return m_Name; }
  void SetName(std::string name);
  /// The name of the file that lists the asset or, for a loose file, its path below the asset folder.
  const std::string& VirtualPath() const { return m_VirtualPath; }
  void SetVirtualPath(std::string path);

  StorageMode Storage() const { return m_StorageMode; }
  void SetStorage(StorageMode storage) { m_StorageMode = storage; }

  std::string ToString() const;

 private:
  std::string m_Name;
  std::string m_VirtualPath;
  StorageMode m_StorageMode;
};

}  // namespace ZephonEngine
