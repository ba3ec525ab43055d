/*
 * Builds one state of the content from a source tree: loose files, asset bundles, and the text
 * indices that describe them. The `Store` makes each content with its digest and size, and a
 * `LayoutBuilder` gathers the contents by name. Scripts are split off from the assets into a tree
 * and index of their own; the other assets are graphed by reference and grouped by
 * `Manifest::BundleOf`. The file index comes last, because it takes digests and sizes from the
 * finished layout.
 */
#include "packer/edition.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <sstream>

#include <fmt/core.h>

#include "engine/config/engine_config.h"
#include "engine/files/file_util.h"
#include "engine/indices/asset_dependence_indices.h"
#include "engine/indices/asset_file_indices.h"
#include "engine/indices/lua_file_indices.h"
#include "host/assets/bundle_file.h"
#include "host/base/files.h"
#include "packer/asset_graph.h"
#include "packer/source_layout.h"

namespace packer {
namespace {

using ZephonEngine::EngineConfig;
using ZephonEngine::FileUtil;

/// Named by their place in the source.
void RequireListable(const SourceTree& files) {
  for (const auto& [name, file] : files) {
    if (IsListable(name)) continue;
    throw PackError(
        fmt::format("{}: a name needs an extension, and must be ASCII without any of , : ; |", file.Name()));
  }
}

/// An index states a size in 32 bits.
void RequireIndexable(const std::string& name, std::uint64_t size) {
  // The limit is that of a signed number: 2147483647 bytes pass and 2147483648 are refused, so a
  // size checked here keeps its value when cast to `int`.
  constexpr std::uint64_t kLargest = std::numeric_limits<std::int32_t>::max();
  if (size <= kLargest) return;
  throw PackError(fmt::format("'{}' is {} bytes, more than the {} that an index can state", name, size, kLargest));
}

std::string DependenceIndex(const AssetGraph& graph) {
  // The client takes an index without a line for a missing one.
  if (graph.All().empty())
    return ZephonEngine::AssetDependenceInfo(EngineConfig::DependenceIndices_Path).ToCsv() + '\n';
  std::string index;
  for (const auto& [asset, references] : graph.All()) {
    ZephonEngine::AssetDependenceInfo record(asset);
    for (const auto& [name, count] : references) record.DependencesDic().Put({name, count});
    index += record.ToCsv() + '\n';
  }
  return index;
}

std::string ScriptIndex(const FileTree& scripts) {
  ZephonEngine::LuaFileIndices index;
  for (const auto& [path, bytes] : scripts) {
    const std::size_t slash = path.rfind('/');
    // "ui/menu/open.lua" is listed as folder "ui/menu" and file "open.lua". Without a slash the
    // folder is empty, and `npos + 1` wraps to 0, so the second part is the whole path.
    index.Add(slash == path.npos ? "" : path.substr(0, slash), path.substr(slash + 1), FileUtil::GetMD5OfBytes(bytes),
              static_cast<int>(bytes.size()));
  }
  std::ostringstream text;
  index.Save(text);
  return text.str();
}

/// A load opens only the bundles that its own bundle lists, so the list covers indirect references too.
void ListContents(const SourceTree& bundle, const AssetGraph& graph, const Manifest& manifest,
                  ZephonEngine::AssetFileInfo& record) {
  std::vector<std::string> names;
  std::set<std::string> reached;
  for (const auto& [asset, bytes] : bundle) {
    names.push_back(asset);
    graph.CollectReachable(asset, reached);
  }
  // What the bundle holds itself needs no other bundle. If it holds a and b, where a refers to b
  // and b to c, only c stays.
  std::erase_if(reached, [&](const std::string& asset) { return bundle.contains(asset); });
  std::set<std::string> needed;
  // This must be the same rule that grouped the assets, or the names would not match the bundles
  // made. The set keeps a bundle once, however many of its assets are reached.
  for (const std::string& asset : reached) needed.insert(manifest.BundleOf(asset));
  record.SetAssetNames(std::move(names));
  record.SetDependences({needed.begin(), needed.end()});
  record.SetAssetDependences({reached.begin(), reached.end()});
}

}  // namespace

Edition::Edition(const SourceTree& source, Store& store, Progress& progress, std::string_view what)
    : manifest(Manifest::Of(source)) {
  LayoutBuilder listed("the file index");
  const SourceTree loose = Below(source, kLooseFolder);
  RequireListable(loose);
  for (const auto& [name, file] : loose) {
    // Before the copy, which may be large.
    RequireIndexable(file.Name(), file.Size());
    // Asking for a listed copy makes the store compute the digest that the file index needs.
    listed.AddSource(name, file, store.Copy(file, true));
  }
  SourceTree assets = Below(source, kAssetFolder);
  RequireListable(assets);
  for (const auto& [name, file] : Below(assets, kScriptFolder)) scripts[name] = file.Read();
  script_index = ScriptIndex(scripts);
  // The keys of `scripts` lack the script folder, so it is joined on again to find the entry. This
  // has to precede the graph and the grouping, which would otherwise take scripts for assets.
  for (const auto& [name, bytes] : scripts) assets.erase(FileUtil::PathCombine(kScriptFolder, name));

  const AssetGraph graph(assets);
  std::map<std::string, SourceTree> bundles;
  for (const auto& [name, file] : assets) bundles[manifest.BundleOf(name)].emplace(name, file);
  progress.Stage(fmt::format("bundling {} {} assets into {} bundles", what, assets.size(), bundles.size()),
                 static_cast<int>(bundles.size()));
  for (const auto& [name, bundle] : bundles) {
    // A loose file that already has this name makes `AddMade` throw, which works only because the
    // loose files were added first.
    listed.AddMade(name, store.Bundle(name, EngineConfig::Assets_Prefix, bundle));
    progress.Step();
  }
  listed.AddMade(EngineConfig::DependenceIndices_Path, Store::Of(DependenceIndex(graph)));
  files = listed.Take();

  for (const auto& [name, content] : files) {
    ZephonEngine::AssetFileInfo record(name);
    record.SetMd5(content->md5);
    // The size of a bundle is known only once it is made, so it is checked here, ahead of the
    // cast.
    RequireIndexable(name, content->size);
    record.SetSize(static_cast<int>(content->size));
    if (bundles.contains(name)) ListContents(bundles.at(name), graph, manifest, record);
    file_index += record.ToCsv() + '\n';
  }
}

}  // namespace packer
