/*
 * Parses each document once, counts which asset names occur among its texts, and keeps the counts
 * in a map that CollectReachable later walks depth first.
 */
#include "packer/asset_graph.h"

#include <fmt/core.h>

#include "host/assets/decoders.h"
#include "host/base/json.h"

namespace packer {
namespace {

// Only a map's values are visited, so an asset name used as a key is no reference.
void ForEachText(const host::Value& value, host::FunctionRef<void(const std::string&)> visit) {
  if (value.Kind() == host::ValueKind::Text) {
    visit(value.AsText());
  } else if (value.Kind() == host::ValueKind::List) {
    for (const host::Value& element : value.AsList()) ForEachText(element, visit);
  } else if (value.Kind() == host::ValueKind::Map) {
    for (const auto& field : value.AsMap()) ForEachText(field.second, visit);
  }
}

}  // namespace

AssetGraph::AssetGraph(const SourceTree& assets) {
  for (const auto& [name, file] : assets) {
    if (!host::IsDocument(name)) continue;
    host::Value json;
    try {
      json = host::ParseJson(file.Read());
    } catch (const host::ValueError& error) {
      throw PackError(fmt::format("{}: {}", file.Name(), error.what()));
    }
    ForEachText(json, [&](const std::string& text) {
      // A name that occurs twice in one document counts 2.
      if (text != name && assets.contains(text) && !host::IsScene(text)) ++references_[name][text];
    });
  }
}

void AssetGraph::CollectReachable(const std::string& asset, std::set<std::string>& reached) const {
  const auto found = references_.find(asset);
  if (found == references_.end()) return;
  for (const auto& [name, count] : found->second) {
    // Inserting before descending ends cycles: with a and b naming each other, starting at a
    // reaches b, then a, and stops. Names already in the set are not followed again.
    if (reached.insert(name).second) CollectReachable(name, reached);
  }
}

}  // namespace packer
