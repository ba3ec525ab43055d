#pragma once

#include <string>

#include "packer/file_tree.h"

// The content build; docs/content.md describes the source folder and the two outputs. The same source gives the same
// bytes. Any thread may call it.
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

/// Throws `PackError`.
Packed Pack(const FileTree& source);

}  // namespace packer
