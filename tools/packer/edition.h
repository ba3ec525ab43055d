#pragma once

#include <string>

#include "packer/manifest.h"
#include "packer/output.h"
#include "packer/progress.h"
#include "packer/source_tree.h"

namespace packer {

/// One state of the content, built and indexed but not yet laid out for an app or a server. One thread.
struct Edition {
  /// `what` says whose edition it is, for the progress. Throws `PackError`.
  Edition(const SourceTree& source, Store& store, Progress& progress, std::string_view what);

  Manifest manifest;
  /// What the file index lists: the bundles, the loose files and the dependence index.
  Layout files;
  std::string file_index;
  FileTree scripts;
  std::string script_index;
};

}  // namespace packer
