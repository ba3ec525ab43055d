#pragma once

#include <string>

#include "packer/file_tree.h"
#include "packer/manifest.h"

namespace packer {

/// One state of the content, built and indexed but not yet laid out for an app or a server. Any thread.
struct Edition {
  /// Throws `PackError`.
  explicit Edition(const FileTree& source);

  Manifest manifest;
  /// What the file index lists: the bundles, the loose files and the dependence index.
  FileTree files;
  std::string file_index;
  FileTree scripts;
  std::string script_index;
};

}  // namespace packer
