#include "packer/packer.h"

#include <fmt/core.h>

#include "engine/config/engine_config.h"
#include "engine/files/file_util.h"
#include "host/base/json.h"
#include "packer/asset_graph.h"
#include "packer/edition.h"

namespace packer {
namespace {

using ZephonEngine::EngineConfig;
using ZephonEngine::FileUtil;

constexpr const char* kBuiltInFolder = "builtin";
constexpr const char* kUpdateFolder = "update";
constexpr const char* kServerFolder = "server";
constexpr const char* kPlatform = "Android";
/// Scripts ship as source, so the two builds are the same.
constexpr const char* kWordSizes[] = {"64", "32"};
constexpr std::string_view kScriptExtension = ".lua";

std::string Stamped(std::string_view name, std::string_view bytes) {
  return FileUtil::VersionedName(name, FileUtil::GetMD5OfBytes(bytes));
}

void AddScriptFiles(const FileTree& scripts, std::string_view folder, FileTree& tree) {
  for (const auto& [name, bytes] : scripts) {
    tree[fmt::format("{}/{}{}", folder, Stamped(name, bytes), EngineConfig::Binary_Assets_Postfix)] = bytes;
  }
}

void AddScriptPack(const FileTree& scripts, std::string_view folder, FileTree& tree) {
  std::string index;
  std::string blob;
  for (const auto& [name, bytes] : scripts) {
    std::string_view key = name;
    if (key.ends_with(kScriptExtension)) key.remove_suffix(kScriptExtension.size());
    index += fmt::format("{},{},{}|", key, blob.size(), bytes.size());
    blob += bytes;
  }
  for (const char* word_size : kWordSizes) {
    tree[fmt::format("{}/LuaCfg_{}.bytes", folder, word_size)] = index;
    tree[fmt::format("{}/LuaPkg_{}.bytes", folder, word_size)] = blob;
  }
}

FileTree AppPackage(const Edition& edition, const FileTree& built_in) {
  FileTree tree;
  [[maybe_unused]] const AssetGraph syntax_check(built_in);
  for (const auto& [name, bytes] : built_in) tree[FileUtil::PathCombine(kBuiltInFolder, name)] = bytes;

  const std::string resources = FileUtil::PathCombine(kBuiltInFolder, kPlatform);
  tree[resources + "/" + Stamped(EngineConfig::LuaIndices_Path, edition.script_index)] = edition.script_index;
  if (edition.manifest.script_pack) {
    AddScriptPack(edition.scripts, resources, tree);
  } else {
    AddScriptFiles(edition.scripts, resources + "/Lua", tree);
  }

  const std::string packaged = fmt::format("packaged/{}/", kPlatform);
  for (const auto& [name, bytes] : edition.files)
    tree[packaged + (FileUtil::KeepsPlainName(name) ? name : Stamped(name, bytes))] = bytes;
  tree[packaged + Stamped(EngineConfig::FileIndices_Path, edition.file_index)] = edition.file_index;
  tree[packaged + EngineConfig::Version_Path] = fmt::format(
      "{0}|{1}|{1}|{2}|{3}", FileUtil::GetMD5OfBytes(edition.file_index), FileUtil::GetMD5OfBytes(edition.script_index),
      edition.manifest.localization_version, edition.manifest.config_version);
  return tree;
}

Release ReleaseOf(const Edition& edition) {
  return {FileUtil::GetMD5OfBytes(edition.file_index), static_cast<int>(edition.file_index.size()),
          FileUtil::GetMD5OfBytes(edition.script_index), static_cast<int>(edition.script_index.size())};
}

FileTree PublishedTree(const Edition& edition, FileTree tree) {
  const std::string platform = fmt::format("{}/", kPlatform);
  for (const auto& [name, bytes] : edition.files) tree[platform + Stamped(name, bytes)] = bytes;
  for (const char* word_size : kWordSizes) AddScriptFiles(edition.scripts, platform + "Lua/" + word_size, tree);
  tree[platform + Stamped(EngineConfig::FileIndices_Path, edition.file_index)] = edition.file_index;
  tree[platform + Stamped(EngineConfig::LuaIndices_Path, edition.script_index)] = edition.script_index;

  const Release release = ReleaseOf(edition);
  tree[Release::kFileName] =
      host::ToJson(host::Value::Map{{"AssetIndexMd5", release.file_index_md5},
                                    {"AssetIndexSize", std::to_string(release.file_index_size)},
                                    {"LuaIndexMd5", release.script_index_md5},
                                    {"LuaIndexSize", std::to_string(release.script_index_size)}});
  return tree;
}

}  // namespace

Packed Pack(const FileTree& source) {
  const Edition shipped(source);
  FileTree updated = Below(source, kUpdateFolder);
  const bool has_update = !updated.empty();
  updated.insert(source.begin(), source.end());
  const Edition latest = has_update ? Edition(updated) : shipped;
  return {AppPackage(shipped, Below(source, kBuiltInFolder)), PublishedTree(latest, Below(updated, kServerFolder)),
          ReleaseOf(latest)};
}

}  // namespace packer
