#pragma once

#include <atomic>

#include "host/base/object.h"

namespace ZephonEngine {

/// The engine layer's fixed names and limits, and the switches that scripts may set. The switches outlive a restart.
/// Any thread.
struct EngineConfig {
  static void Describe(host::Type<EngineConfig>& type);
  static EngineConfig& Instance();

  static constexpr const char* Empty_Version = "0.0.0";
  static constexpr const char* GameVersion = "1.11.0";
  static constexpr const char* Invariant_Language_Name = "Invariant";
  static constexpr const char* Resources_Folder_Mark = "Resources";
  static constexpr const char* Localization_Folder_Name = "Localization";
  static constexpr const char* Back_File_Suffix = ".bak";
  static constexpr const char* Tmp_File_Suffix = ".tmp";

  static constexpr int Web_Retry_Count = 6;
  /// Milliseconds.
  static constexpr int Web_Response_TimeOut = 10000;
  static constexpr int Web_ReadWrite_TimeOut = 120000;
  static constexpr int Web_Buffer_Size = 4096;

  static constexpr const char* Version_Folder = "Version";
  static constexpr const char* FileIndices_Name = "FileIndex.bytes";
  static constexpr const char* FileIndices_Path = "Version/FileIndex.bytes";
  static constexpr const char* FileIndices_Temp_Name = "TempFileIndex.bytes";
  static constexpr const char* FileIndices_Temp_Path = "Version/TempFileIndex.bytes";
  static constexpr const char* LuaIndices_Name = "LuaIndex.bytes";
  static constexpr const char* LuaIndices_Path = "Version/LuaIndex.bytes";
  static constexpr const char* LuaIndices_Temp_Name = "TempLuaIndex.bytes";
  static constexpr const char* LuaIndices_Temp_Path = "Version/TempLuaIndex.bytes";
  static constexpr const char* DependenceIndices_Path = "Dependences.bytes";
  static constexpr const char* Version_Name = "Version.bytes";
  static constexpr const char* Version_Path = "Version/Version.bytes";
  static constexpr const char* Version_Temp_Name = "TempVersion.bytes";
  static constexpr const char* Version_Temp_Path = "Version/TempVersion.bytes";

  static constexpr const char* ConfigDiff_Name = "Config.lua.bytes";
  static constexpr const char* ConfigDiffRootPath = "ConfigDiff/DiffVersion";
  static constexpr const char* LocalizationDiff_Name = "Localization.lua.bytes";
  static constexpr const char* LocalizationDiffRootPath = "LocalizationDiff/DiffVersion";
  static constexpr const char* HotFixLocalizationPath = "Lua/localizationDiffVersion.lua.bytes";
  static constexpr const char* HotFixConfigPath = "Lua/configDiffVersion.lua.bytes";

  static constexpr const char* Binary_Assets_Postfix = ".bytes";
  static constexpr const char* Assets_Prefix = "Assets/Corvane";
  static constexpr const char* Assets_Path = "Assets";
  static constexpr const char* Scene_Prefix = "Maps/";

  /// The low-memory event leaves the pools alone.
  std::atomic<bool> Skip_Memory_Auto_Clean{false};
  /// The version check finds nothing to download.
  std::atomic<bool> Skip_OTA{false};
  /// 1 marks a release build.
  std::atomic<int> Is_Distribution{1};
  /// Downloads ask for gzip transfer.
  std::atomic<bool> Web_GZip{false};
  /// Bundles and scripts are stored and fetched under names that carry their digest.
  std::atomic<bool> AssetBundlesNameWithGUID{true};

  static bool IsDistribution() { return Instance().Is_Distribution == 1; }
};

/// Chooses between the two builds of the compiled scripts.
inline constexpr bool kIs64BitSystem = sizeof(void*) == 8;

}  // namespace ZephonEngine
