/*
 * Flattens the dependence index into a list of names by a recursive walk, or gives an empty list
 * when the asset has no entry.
 */
#include "resources/caches/dependence_graph.h"

#include <unordered_set>

#include "host/base/world.h"

namespace ZephonEngine {
namespace {

struct Walker {
  void Visit(std::string_view asset) {
    const AssetDependenceInfo* const entry = graph.Find(asset);
    if (!entry) return;
    // Marks the starting asset, so that a cycle leading back to it does not list it.
    seen.insert(asset);
    for (const auto& dependence : entry->DependencesDic()) {
      // If A needs B and C, and B needs D, ParentsFirst gives B, D, C and DeepestFirst gives D, B,
      // C.
      if (dependence.name.empty() || !seen.insert(dependence.name).second) continue;
      if (order == DependenceGraph::Order::ParentsFirst) names.push_back(dependence.name);
      Visit(dependence.name);
      if (order == DependenceGraph::Order::DeepestFirst) names.push_back(dependence.name);
    }
  }

  const DependenceGraph& graph;
  DependenceGraph::Order order;
  std::unordered_set<std::string_view> seen = {};
  std::vector<std::string> names = {};
};

}  // namespace

DependenceGraph& DependenceGraph::Current() { return host::World::Get<DependenceGraph>(); }

const AssetDependenceInfo* DependenceGraph::Find(std::string_view asset) const {
  return indices ? indices->AssetDependenceDic().Find(asset) : nullptr;
}

std::vector<std::string> DependenceGraph::Walk(std::string_view asset, Order order) const {
  Walker walker{*this, order};
  walker.Visit(asset);
  return std::move(walker.names);
}

}  // namespace ZephonEngine
