#pragma once

#include <map>
#include <set>
#include <string>

#include "packer/source_tree.h"

namespace packer {

/// Which assets refer to which. A document refers to every asset, scenes aside, whose exact name is one of its texts;
/// that needs no knowledge of the classes, and a text that is only a name costs no more than an early load. Any thread.
class AssetGraph {
 public:
  /// How often each asset is named.
  using References = std::map<std::string, int>;

  /// Throws `PackError` for a document that is not JSON.
  explicit AssetGraph(const SourceTree& assets);

  /// Only the assets that refer to something are listed.
  const std::map<std::string, References>& All() const { return references_; }

  /// Adds what the asset refers to, directly or not.
  void CollectReachable(const std::string& asset, std::set<std::string>& reached) const;

 private:
  std::map<std::string, References> references_;
};

}  // namespace packer
