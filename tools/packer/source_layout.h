#pragma once

// The folders of a source, as docs/content.md describes them. Any thread.
namespace packer {

/// The built-in resources.
inline constexpr const char* kBuiltInFolder = "builtin";
/// The assets, in bundles.
inline constexpr const char* kAssetFolder = "Corvane";
/// The scripts, below the asset folder.
inline constexpr const char* kScriptFolder = "Lua";
/// Files that the file index lists as they are.
inline constexpr const char* kLooseFolder = "loose";
/// Files that are published as they are and never packaged.
inline constexpr const char* kServerFolder = "server";
/// Laid over all of the above for the published tree only.
inline constexpr const char* kUpdateFolder = "update";

}  // namespace packer
