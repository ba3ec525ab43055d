#include "packer/asset_graph.h"

#include "host/assets/decoders.h"

namespace packer {
namespace {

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
  for (const auto& asset : assets) {
    if (!host::IsDocument(asset.first)) continue;
    try {
      ForEachText(host::ParseAsset(asset.first, asset.second.Read()).json, [&](const std::string& text) {
        if (text != asset.first && assets.contains(text) && !host::IsScene(text)) ++references_[asset.first][text];
      });
    } catch (const host::ValueError& error) {
      throw PackError(error.what());
    }
  }
}

void AssetGraph::CollectReachable(const std::string& asset, std::set<std::string>& reached) const {
  const auto found = references_.find(asset);
  if (found == references_.end()) return;
  for (const auto& [name, count] : found->second) {
    if (reached.insert(name).second) CollectReachable(name, reached);
  }
}

}  // namespace packer
