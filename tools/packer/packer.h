#pragma once

#include <string>

#include "packer/file_tree.h"
#include "packer/progress.h"

// The content build; docs/content.md describes the source folder and the two outputs. The same source gives the same
// bytes, in memory and on disk. It needs a world, and runs on the main thread.
namespace packer {

/// What a server list says of the published content.
struct Release {
  /// In the published tree: JSON with "AssetIndexMd5", "AssetIndexSize", "LuaIndexMd5" and "LuaIndexSize", all texts.
  static constexpr const char* kFileName = "release.json";

  std::string file_index_md5;
  int file_index_size = 0;
  std::string script_index_md5;
  int script_index_size = 0;
};

struct Packed {
  /// The app package.
  FileTree package;
  /// What a content server serves: the source with its "update" folder laid over it.
  FileTree published;
  Release release;
};

/// Leaves the scripts, pictures, fonts and documents unchecked, so that a test can hand the client what it must
/// survive. Throws `PackError`.
Packed Pack(const FileTree& source);

/// Packs a source folder into output folders, without holding any large file in memory. Refuses folders that overlap
/// before it reads or writes anything, and what the client could not load before it writes anything. Each output is
/// replaced whole once it is complete, so that a failure at any moment leaves it as it was; an empty `published` is
/// not written. Throws `PackError`.
void PackFolders(const std::string& source, const std::string& package, const std::string& published,
                 Progress& progress);

}  // namespace packer
