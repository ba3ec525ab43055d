#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/indices/asset_file_info.h"

namespace ZephonEngine {

/// Where one asset is kept: a view of its entry in a file-index record. The lookup owns both.
class AssetInfo {
 public:
  enum class StorageMode {
    /// Among the built-in resources.
    Resources,
    /// A loose file; development mode only.
    Native,
    BundleFile,
  };

  /// It copies neither the name nor the record, so both must outlive it.
  AssetInfo(std::string_view name, const AssetFileInfo& record, StorageMode storage)
      : m_Name(name.data()),
        m_Record(&record),
        m_NameLength(static_cast<std::uint32_t>(name.size())),
        m_StorageMode(storage) {}

  std::string_view Name() const { return {m_Name, m_NameLength}; }
  /// The name of the file that lists the asset or, for a loose file, its path below the asset folder.
  std::string_view VirtualPath() const { return m_Record->FileName(); }
  StorageMode Storage() const { return m_StorageMode; }
  const ZephonEngine::Language* Language() const { return m_Record->Language(); }
  const ZephonEngine::Version* Version() const { return m_Record->Version(); }
  /// The language and the version together.
  const VersionControl& Tags() const { return *m_Record; }

  std::string ToString() const;

 private:
  const char* m_Name;
  const AssetFileInfo* m_Record;
  std::uint32_t m_NameLength;
  StorageMode m_StorageMode;
};

}  // namespace ZephonEngine
