/*
 * Walks the localization folder on disk and enters its files into the index. CoroutineMethod
 * settles the outcome, AddLanguageFolders chooses the language folders, and AddFolder descends
 * through each of them.
 */
#include "resources/manager/dev_load_file_indices_task.h"

#include "engine/config/engine_config.h"
#include "engine/files/file_util.h"
#include "engine/root/engine_system.h"

namespace ZephonEngine {

namespace fs = std::filesystem;

host::Routine DevLoadFileIndicesTask::CoroutineMethod() {
  const EngineSystem* const root = EngineSystem::Instance();
  if (!root) {
    host::SharedLog::Error("DevLoadFileIndicesTask EngineSystem.Instance is null");
  } else if (Language::IsNullOrInvariant(root->Language())) {
    host::SharedLog::Info("No Special Language Set in Develop Mode ");
    SetSuccess(true);
  } else if (!fs::is_directory(m_LocalizationPath)) {
    SetError("Request Special Language but Not Find Localization Folder. Use Default Instead");
  } else if (!AddLanguageFolders(root->Language())) {
    SetError("Request Special Language bug Not Find Localization Folder. Use Default Instead");
  } else {
    host::SharedLog::Info("Load FileIndex Success From Localization Folder in Develop Mode");
    SetSuccess(true);
  }
  // Makes this function a coroutine, as there is no other co_ keyword in it.
  co_return;
}

// False when there is no folder at all.
bool DevLoadFileIndicesTask::AddLanguageFolders(const Language* wanted) {
  bool any = false;
  for (const fs::directory_entry& entry : fs::directory_iterator(m_LocalizationPath)) {
    if (!entry.is_directory()) continue;
    any = true;
    const Language* const language = Language::FromString(entry.path().filename().native());
    // Compares addresses, so it relies on FromString giving the same object for the same language.
    if (language == wanted || Language::IsInvariant(language)) AddFolder(entry.path(), "", language);
  }
  return any;
}

void DevLoadFileIndicesTask::AddFolder(const fs::path& folder, const std::string& namePrefix,
                                       const Language* language) {
  std::vector<std::string> files;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
    // The name leaves out the language folder, while the path below includes it. For a language
    // named "de", the file ui/a.txt gets the name "ui/a.txt" and a path ending in "de/ui/a.txt".
    const std::string name = FileUtil::PathCombine(namePrefix, entry.path().filename().native());
    if (entry.is_directory()) {
      AddFolder(entry.path(), name, language);
    } else if (!name.ends_with(".meta")) {
      // Collected first and entered after the loop, so files of subfolders go into the index
      // before those of this folder. The .meta test applies to files alone; a folder with that
      // ending is still walked.
      files.push_back(name);
    }
  }
  for (const std::string& name : files) {
    const std::string path = FileUtil::PathCombine(EngineConfig::Localization_Folder_Name, language->Name(), name);
    ResIndices()->BuildAssetInfo(name, path, AssetInfo::StorageMode::Native, language, Version::Empty());
  }
}

}  // namespace ZephonEngine
