/*
 * Gives scripts the engine's fixed texts as constants and its switches as static properties that
 * can be read and set. The texts come from a table that is walked once in Describe. The switches
 * live in the single EngineConfig held by the host's World, and every script access goes through
 * Instance to reach them.
 */
#include "engine/config/engine_config.h"

#include "host/base/type.h"
#include "host/base/world.h"

namespace ZephonEngine {
namespace {

// T is deduced from the member, bool for four switches and int for Is_Distribution. The lambdas
// capture only the member pointer and look the instance up on each access, so registering does not
// tie them to an object. Each access is one atomic load or store.
template <class T>
void DescribeSwitch(host::Type<EngineConfig>& type, std::string_view name, std::atomic<T> EngineConfig::*member) {
  type.StaticProperty(
      name, [member] { return (EngineConfig::Instance().*member).load(); },
      [member](T value) { EngineConfig::Instance().*member = value; });
}

}  // namespace

EngineConfig& EngineConfig::Instance() { return host::World::Get<EngineConfig>(); }

void EngineConfig::Describe(host::Type<EngineConfig>& type) {
  // A new text reaches the scripts only with a row here. The numeric Web limits have none, so this
  // table does not expose them.
  static constexpr std::pair<std::string_view, std::string_view> kTexts[] = {
      {"Empty_Version", Empty_Version},
      {"GameVersion", GameVersion},
      {"Invariant_Language_Name", Invariant_Language_Name},
      {"Resources_Folder_Mark", Resources_Folder_Mark},
      {"Localization_Folder_Name", Localization_Folder_Name},
      {"Back_File_Suffix", Back_File_Suffix},
      {"Tmp_File_Suffix", Tmp_File_Suffix},
      {"Version_Folder", Version_Folder},
      {"FileIndices_Name", FileIndices_Name},
      {"FileIndices_Path", FileIndices_Path},
      {"FileIndices_Temp_Name", FileIndices_Temp_Name},
      {"FileIndices_Temp_Path", FileIndices_Temp_Path},
      {"LuaIndices_Name", LuaIndices_Name},
      {"LuaIndices_Path", LuaIndices_Path},
      {"LuaIndices_Temp_Name", LuaIndices_Temp_Name},
      {"LuaIndices_Temp_Path", LuaIndices_Temp_Path},
      {"DependenceIndices_Path", DependenceIndices_Path},
      {"Version_Name", Version_Name},
      {"Version_Path", Version_Path},
      {"Version_Temp_Name", Version_Temp_Name},
      {"Version_Temp_Path", Version_Temp_Path},
      {"ConfigDiff_Name", ConfigDiff_Name},
      {"ConfigDiffRootPath", ConfigDiffRootPath},
      {"LocalizationDiff_Name", LocalizationDiff_Name},
      {"LocalizationDiffRootPath", LocalizationDiffRootPath},
      {"HotFixLocalizationPath", HotFixLocalizationPath},
      {"HotFixConfigPath", HotFixConfigPath},
      {"Binary_Assets_Postfix", Binary_Assets_Postfix},
      {"Assets_Prefix", Assets_Prefix},
      {"Assets_Path", Assets_Path},
      {"Scene_Prefix", Scene_Prefix},
  };
  for (const auto& [name, text] : kTexts) type.Constant(name, std::string(text));

  DescribeSwitch(type, "Skip_Memory_Auto_Clean", &EngineConfig::Skip_Memory_Auto_Clean);
  DescribeSwitch(type, "Skip_OTA", &EngineConfig::Skip_OTA);
  DescribeSwitch(type, "Is_Distribution", &EngineConfig::Is_Distribution);
  DescribeSwitch(type, "Web_GZip", &EngineConfig::Web_GZip);
  DescribeSwitch(type, "AssetBundlesNameWithGUID", &EngineConfig::AssetBundlesNameWithGUID);
}

}  // namespace ZephonEngine
