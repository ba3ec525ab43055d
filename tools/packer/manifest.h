#pragma once

#include <string>
#include <utility>
#include <vector>

#include "packer/source_tree.h"

namespace packer {

/// Whether the indices can list a file by this name: they are ASCII and escape nothing, and a digest goes before a
/// name's extension.
bool IsListable(std::string_view name);

/// The settings of one source folder: its "pack.json", which may be missing. Any thread.
struct Manifest {
  static constexpr const char* kFileName = "pack.json";

  /// Throws `PackError`.
  static Manifest Of(const SourceTree& source);

  /// The bundle that an asset goes into.
  std::string BundleOf(const std::string& asset) const;

  /// The beginning of an asset's name, and its bundle. The first that matches holds.
  std::vector<std::pair<std::string, std::string>> bundle_rules;
  std::string localization_version = "0";
  std::string config_version = "0";
  /// Whether the app's scripts lie in one blob, or each in a built-in resource of its own.
  bool script_pack = true;
};

}  // namespace packer
