#pragma once

#include <filesystem>
#include <string>

#include "engine/index_tasks/load_indices_tasks.h"
#include "engine/versions/language.h"

namespace ZephonEngine {

/// Builds development mode's lookup, in one step, from the loose files of the localization folder: those of the engine
/// root's language, and the invariant ones. Main thread only.
class DevLoadFileIndicesTask final : public BaseLoadFileIndicesTask {
 public:
  explicit DevLoadFileIndicesTask(std::string localizationPath) : m_LocalizationPath(std::move(localizationPath)) {}

 private:
  host::Routine CoroutineMethod() override;

  bool AddLanguageFolders(const Language* wanted);
  void AddFolder(const std::filesystem::path& folder, const std::string& namePrefix, const Language* language);

  const std::string m_LocalizationPath;
};

}  // namespace ZephonEngine
