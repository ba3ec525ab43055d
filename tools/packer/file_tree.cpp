/*
 * Reads folders into memory and writes them back, either straight into a folder or by way of an
 * `OutputFolder`.
 */
#include "packer/file_tree.h"

#include <fmt/core.h>

#include "host/base/files.h"
#include "packer/output_folder.h"
#include "packer/source_tree.h"

namespace packer {

FileTree ReadTree(const std::string& folder) {
  FileTree tree;
  for (const auto& [name, file] : ListSource(folder)) tree.emplace(name, file.Read());
  return tree;
}

void WriteTree(const std::string& folder, const FileTree& tree) {
  for (const auto& [name, bytes] : tree) host::WriteFile(fmt::format("{}/{}", folder, name), bytes);
}

void ReplaceTree(const std::string& folder, const FileTree& tree) {
  OutputFolder output(folder);
  WriteTree(output.Staging(), tree);
  // Reached only once the whole tree is staged: an exception from `WriteTree` skips it.
  output.Commit();
}

}  // namespace packer
