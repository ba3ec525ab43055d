/*
 * Turns one source tree into two outputs, an app package and a published tree, by planning each as
 * a `Layout` and then handing the plan on. `Build` makes one `Edition` of the source and, if there
 * are update files, a second with them laid over it; the package comes from the first, the
 * published tree and the `Release` from the second. `Pack` returns the plan as trees in memory.
 * `PackFolders` checks and locks first, writes into staging folders and commits them last.
 */
#include "packer/packer.h"

#include <filesystem>
#include <optional>

#include <fmt/core.h>

#include "engine/config/engine_config.h"
#include "engine/files/file_util.h"
#include "host/base/json.h"
#include "packer/asset_graph.h"
#include "packer/content_check.h"
#include "packer/edition.h"
#include "packer/output_folder.h"
#include "packer/source_layout.h"
#include "packer/source_tree.h"

namespace packer {
namespace {

using ZephonEngine::EngineConfig;
using ZephonEngine::FileUtil;

constexpr const char* kPlatform = "Android";
/// Scripts ship as source, so the two builds are the same.
constexpr const char* kWordSizes[] = {"64", "32"};
constexpr std::string_view kScriptExtension = ".lua";

/// Everything that the two outputs hold, before it is written.
struct Plan {
  Layout package;
  Layout published;
  // Describes `published`, not `package`: with an update, its hashes can differ from those in the
  // package's version file.
  Release release;
};

std::string Stamped(std::string_view name, const Content& content) {
  return FileUtil::VersionedName(name, content.md5);
}

// One output per script. The stamp comes from the script's bytes, and the postfix is added after
// it, so `VersionedName` sees the plain script name.
void AddScriptFiles(const FileTree& scripts, std::string_view folder, LayoutBuilder& tree) {
  for (const auto& [name, bytes] : scripts) {
    const auto content = Store::Of(bytes);
    tree.AddMade(fmt::format("{}/{}{}", folder, Stamped(name, *content), EngineConfig::Binary_Assets_Postfix), content);
  }
}

// Joins all scripts into one blob, with an index of "key,offset,length|" entries in the tree's
// order. Scripts "a.lua" of 10 bytes and "b/c.lua" of 5 give "a,0,10|b/c,10,5|". No scripts give
// an empty index and an empty blob, which are still added.
void AddScriptPack(const FileTree& scripts, std::string_view folder, LayoutBuilder& tree) {
  std::string index;
  std::string blob;
  for (const auto& [name, bytes] : scripts) {
    std::string_view key = name;
    if (key.ends_with(kScriptExtension)) key.remove_suffix(kScriptExtension.size());
    // Must come before the append: until then `blob.size()` is the offset at which this script
    // starts.
    index += fmt::format("{},{},{}|", key, blob.size(), bytes.size());
    blob += bytes;
  }
  const auto index_content = Store::Of(std::move(index));
  const auto blob_content = Store::Of(std::move(blob));
  for (const char* word_size : kWordSizes) {
    tree.AddMade(fmt::format("{}/LuaCfg_{}.bytes", folder, word_size), index_content);
    tree.AddMade(fmt::format("{}/LuaPkg_{}.bytes", folder, word_size), blob_content);
  }
}

Layout AppPackage(const Edition& edition, const SourceTree& built_in, Store& store) {
  LayoutBuilder tree("the package");
  // Nothing reads the object; it is built only for what its constructor does with the built-in
  // files.
  [[maybe_unused]] const AssetGraph syntax_check(built_in);
  for (const auto& [name, file] : built_in) {
    tree.AddSource(FileUtil::PathCombine(kBuiltInFolder, name), file, store.Copy(file, false));
  }

  const std::string resources = FileUtil::PathCombine(kBuiltInFolder, kPlatform);
  const auto script_index = Store::Of(edition.script_index);
  tree.AddMade(resources + "/" + Stamped(EngineConfig::LuaIndices_Path, *script_index), script_index);
  // The script index above is added in either case; only the form of the scripts themselves
  // depends on the manifest.
  if (edition.manifest.script_pack) {
    AddScriptPack(edition.scripts, resources, tree);
  } else {
    AddScriptFiles(edition.scripts, resources + "/Lua", tree);
  }

  const std::string packaged = fmt::format("packaged/{}/", kPlatform);
  // Some names stay unstamped here, whereas `PublishedTree` stamps every one of these files.
  for (const auto& [name, content] : edition.files)
    tree.AddMade(packaged + (FileUtil::KeepsPlainName(name) ? name : Stamped(name, *content)), content);
  const auto file_index = Store::Of(edition.file_index);
  tree.AddMade(packaged + Stamped(EngineConfig::FileIndices_Path, *file_index), file_index);
  // Five fields from four values, as the script index's MD5 stands twice: index hashes F and S
  // with versions 3 and 7 give "F|S|S|3|7". Both indices must be final by now, since their hashes
  // go in.
  tree.AddMade(packaged + EngineConfig::Version_Path,
               Store::Of(fmt::format("{0}|{1}|{1}|{2}|{3}", file_index->md5, script_index->md5,
                                     edition.manifest.localization_version, edition.manifest.config_version)));
  return tree.Take();
}

// Hashes and measures the same index bytes that `PublishedTree` adds, so the release matches the
// files beside it as long as both get the same edition.
Release ReleaseOf(const Edition& edition) {
  return {FileUtil::GetMD5OfBytes(edition.file_index), static_cast<int>(edition.file_index.size()),
          FileUtil::GetMD5OfBytes(edition.script_index), static_cast<int>(edition.script_index.size())};
}

Layout PublishedTree(const Edition& edition, const SourceTree& served, Store& store) {
  LayoutBuilder tree("the published tree");
  // Served files keep their own names at the root of the tree; everything made from the edition,
  // except the release file, goes below the platform folder.
  for (const auto& [name, file] : served) tree.AddSource(name, file, store.Copy(file, false));
  const std::string platform = fmt::format("{}/", kPlatform);
  for (const auto& [name, content] : edition.files) tree.AddMade(platform + Stamped(name, *content), content);
  // Does not look at `script_pack`: the published scripts are single files even when the package
  // holds them as a pack.
  for (const char* word_size : kWordSizes) AddScriptFiles(edition.scripts, platform + "Lua/" + word_size, tree);
  const auto file_index = Store::Of(edition.file_index);
  tree.AddMade(platform + Stamped(EngineConfig::FileIndices_Path, *file_index), file_index);
  const auto script_index = Store::Of(edition.script_index);
  tree.AddMade(platform + Stamped(EngineConfig::LuaIndices_Path, *script_index), script_index);

  const Release release = ReleaseOf(edition);
  tree.AddMade(Release::kFileName,
               Store::Of(host::ToJson(host::Value::Map{{"AssetIndexMd5", release.file_index_md5},
                                                       {"AssetIndexSize", std::to_string(release.file_index_size)},
                                                       {"LuaIndexMd5", release.script_index_md5},
                                                       {"LuaIndexSize", std::to_string(release.script_index_size)}})));
  return tree.Take();
}

/// The one way from a source to its outputs, whether they stay in memory or go to folders.
Plan Build(const SourceTree& source, Store& store, Progress& progress) {
  const Edition shipped(source, store, progress, "the package's");
  SourceTree updated = Below(source, kUpdateFolder);
  // Taken before the insert below, after which the tree is no longer empty even without an update.
  const bool has_update = !updated.empty();
  // `insert` skips names that are already there, so the update's file wins and the source only
  // fills the gaps. The other way round, the update would lose wherever both have a file.
  updated.insert(source.begin(), source.end());
  const Edition latest = has_update ? Edition(updated, store, progress, "the published tree's") : shipped;
  // The built-in files come from the plain source, so an update to them never reaches the package;
  // the server files come from the overlaid tree.
  return {AppPackage(shipped, Below(source, kBuiltInFolder), store),
          PublishedTree(latest, Below(updated, kServerFolder), store), ReleaseOf(latest)};
}

}  // namespace

Packed Pack(const FileTree& source) {
  const SourceTree tree = SourceOf(source);
  Progress quiet;
  Store store;
  const Plan plan = Build(tree, store, quiet);
  return {ToFileTree(plan.package), ToFileTree(plan.published), plan.release};
}

void PackFolders(const std::string& source, const std::string& package, const std::string& published,
                 Progress& progress) {
  RequireSeparate(source, package, published);
  progress.Stage(fmt::format("reading {}", source));
  const SourceTree tree = ListSource(source);
  // Links and link files can bring in files from elsewhere, so separate folders do not yet rule
  // out a source file that lies in an output. This needs the listing.
  RequireOutsideOutputs(tree, package, published);
  CheckContent(tree, progress);

  std::vector<std::string> outputs{package};
  if (!published.empty()) outputs.push_back(published);
  // Declared before the output folders, so it is destroyed after them and the lock outlasts their
  // cleanup, also when something throws.
  const OutputLock lock(outputs, progress);
  OutputFolder package_folder(package);
  std::optional<OutputFolder> published_folder;
  if (!published.empty()) published_folder.emplace(published);
  // The bundles are made inside the package's new tree, so that they can be linked from there, and leave with it.
  const std::string bundles_folder = "/.bundles";
  // The lambda refers to `package_folder` and `bundles_folder`; both are declared earlier and so
  // outlive the store.
  Store store([&] { return package_folder.Staging() + bundles_folder; }, package);
  const Plan plan = Build(tree, store, progress);

  WriteLayout(package_folder.Staging(), plan.package, package, progress);
  if (published_folder) WriteLayout(published_folder->Staging(), plan.published, published, progress);
  // Only after both layouts are written, as either may still draw on the bundles, and before the
  // commit, which would otherwise carry the folder into the package.
  std::filesystem::remove_all(package_folder.Staging() + bundles_folder);

  // The published tree first: a stop between the two leaves a server that offers an update which the package does
  // not have yet, which a client takes, and never a package newer than what is served.
  std::vector<OutputFolder*> in_order;
  if (published_folder) in_order.push_back(&*published_folder);
  in_order.push_back(&package_folder);
  CommitInOrder(in_order, progress);
}

}  // namespace packer
