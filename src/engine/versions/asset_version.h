#pragma once

#include <memory>
#include <string>

namespace ZephonEngine {

/// The four versions of one copy of the content: plain texts, in practice digests. Held in a `std::shared_ptr`, because
/// "no version" is told by identity with `Empty()`, never by content. Main thread only.
class AssetVersion {
 public:
  AssetVersion(std::string fileVersion, std::string luaVersion, std::string localizationLuaVersion,
               std::string configLuaVersion);

  static const std::shared_ptr<AssetVersion>& Empty();
  bool IsEmpty() const { return this == Empty().get(); }

  /// Names the file index.
  const std::string& FileVersion() const { return m_FileVersion; }
  /// Names the script index.
  const std::string& LuaVersion() const { return m_LuaVersion; }

  const std::string& LocalizationLuaVersion() const { return m_LocalizationLuaVersion; }
  void SetLocalizationLuaVersion(std::string version) { m_LocalizationLuaVersion = std::move(version); }
  const std::string& ConfigLuaVersion() const { return m_ConfigLuaVersion; }
  void SetConfigLuaVersion(std::string version) { m_ConfigLuaVersion = std::move(version); }

 private:
  std::string m_FileVersion;
  std::string m_LuaVersion;
  std::string m_LocalizationLuaVersion;
  std::string m_ConfigLuaVersion;
};

}  // namespace ZephonEngine
