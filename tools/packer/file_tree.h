#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

// Folders held in memory, which is what the packer's library takes and gives. Any thread may call these.
namespace packer {

/// The source is not fit to be packed, or the output cannot go where it should. The message says why.
class PackError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Bytes by "/"-separated relative path.
using FileTree = std::map<std::string, std::string>;

/// The files below one folder of the tree, by their path inside it.
template <class Tree>
Tree Below(const Tree& tree, std::string_view folder) {
  const std::string prefix = std::string(folder) + '/';
  Tree below;
  for (auto file = tree.lower_bound(prefix); file != tree.end() && file->first.starts_with(prefix); ++file) {
    below.emplace(file->first.substr(prefix.size()), file->second);
  }
  return below;
}

/// Hidden files are left out, a link file gives way to the file that it names, and a linked folder to what it holds.
FileTree ReadTree(const std::string& folder);

/// Adds the files to whatever the folder holds.
void WriteTree(const std::string& folder, const FileTree& tree);

/// Leaves nothing else in the folder, which names the earlier tree or the new one whole at every moment. Refuses one
/// that holds anything but an earlier output of the packer.
void ReplaceTree(const std::string& folder, const FileTree& tree);

}  // namespace packer
