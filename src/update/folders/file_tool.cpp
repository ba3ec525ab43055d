/*
 * Makes the folder above a file path and writes a file's bytes; for a new folder, the first must
 * come before the second.
 */
#include "update/folders/file_tool.h"

#include <filesystem>

#include "host/base/files.h"

void FileTool::CreateDirectory(const std::string& filePath) {
  // For "a/b/c.txt" this is "a/b"; a bare "c.txt" has an empty parent, so nothing is made.
  const std::filesystem::path folder = std::filesystem::path(filePath).parent_path();
  if (!folder.empty()) std::filesystem::create_directories(folder);
}

void FileTool::CreatFile(const std::string& filePath, std::string_view bytes) {
  host::OutputFile file(filePath);
  file.Write(bytes);
  file.Close();
}
