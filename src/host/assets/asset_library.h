#pragma once

#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "host/assets/bundle.h"

namespace host {

/// The places that a document's reference may be found in.
enum class ReferencePlace { Home, Bundles, BuiltIn };

/// The first holder that `holder_in` gives for the places in the order in which a document's reference is looked for:
/// the document's own source (the built-in resources, for a built-in document), then the bundles, then the built-in
/// resources. `holder_in(place)` is null where that place does not hold the name. The packer's check of documents
/// follows references through this too, so that it finds what the client would. Any thread.
template <class HolderIn>
auto FirstHolder(HolderIn holder_in) -> decltype(holder_in(ReferencePlace::Home)) {
  for (const ReferencePlace place : {ReferencePlace::Home, ReferencePlace::Bundles, ReferencePlace::BuiltIn}) {
    if (auto holder = holder_in(place)) return holder;
  }
  return nullptr;
}

/// Every source of assets at once: it follows references from one to another, and unloads across them all. It owns no
/// bundle. Main thread only.
class AssetLibrary {
 public:
  /// Frees every asset that nothing references.
  static void UnloadUnused();
  static void UnloadAllBundles(LoadedAssets assets);
  static int OpenBundleCount();

  /// Finds what the document `referrer` names: in `home` (which may be null), then in the bundle opened last that holds
  /// it, then among the built-in resources. What is nowhere gives a warning and an empty field.
  static AssetResolver ResolverFor(AssetSource* home, std::string referrer);

  void Shutdown() { ReleaseKept(); }

 private:
  friend class Bundle;
  friend class SceneLoader;

  void Add(Bundle& bundle);
  void Remove(Bundle& bundle);
  AssetSource* HolderOf(std::string_view name, AssetSource* home) const;
  void ReleaseKept();

  std::unordered_set<Bundle*> bundles_;
  /// The open bundles that hold each name, oldest first.
  TextMap<std::vector<Bundle*>> holders_;
  std::vector<Bundle*> scene_bundles_;
  /// Assets that have outlived their bundle.
  std::vector<std::shared_ptr<Object>> orphans_;
};

}  // namespace host
