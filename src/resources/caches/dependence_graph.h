#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/indices/asset_dependence_indices.h"

namespace ZephonEngine {

/// The dependence index in force, and the walks over it. It outlives a restart. Main thread only.
class DependenceGraph {
 public:
  enum class Order { ParentsFirst, DeepestFirst };

  static DependenceGraph& Current();

  /// Null when the asset has no entry, or no index has been loaded.
  const AssetDependenceInfo* Find(std::string_view asset) const;

  /// Everything that the asset depends on, directly or not, depth first and each once. A cycle ends the walk, and the
  /// asset itself is never listed.
  std::vector<std::string> Walk(std::string_view asset, Order order) const;

  std::shared_ptr<AssetDependenceIndices> indices;
};

}  // namespace ZephonEngine
