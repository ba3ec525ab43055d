#include "update/packages/code_library.h"

#include <filesystem>

#include "host/base/environment.h"
#include "host/base/files.h"
#include "host/base/log.h"
#include "update/folders/file_tool.h"
#include "update/folders/path_tools.h"

namespace {

namespace fs = std::filesystem;

std::string PrivatePath(const char* name) { return host::Environment::Current().PrivateFolder() + "/files/" + name; }

std::string StagingPath() { return PrivatePath("temp.dll"); }

}  // namespace

std::string CodeLibrary::UpdatePath() { return PathTools::ExportResourceAssetPath() + "Config/" + kFileName; }

std::string CodeLibrary::InstalledPath() { return PrivatePath(kFileName); }

bool CodeLibrary::Install(bool checkOnly, bool always) {
  if (!host::FileExists(UpdatePath())) return false;
  const bool repairOnly = checkOnly && !always;
  if (repairOnly && !host::FileExists(StagingPath()) && host::FileExists(InstalledPath())) return false;

  FileTool::CreateDirectory(StagingPath());
  fs::copy_file(UpdatePath(), StagingPath(), fs::copy_options::overwrite_existing);
  fs::rename(StagingPath(), InstalledPath());
  if (repairOnly) host::Log::Info("Updated... {}", InstalledPath());
  return true;
}

void CodeLibrary::DeleteInstalled() {
  fs::remove(StagingPath());
  fs::remove(InstalledPath());
}
