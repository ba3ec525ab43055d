/*
 * Keeps track of the open bundles and finds the source that holds a referenced asset. Bundles
 * enter themselves when they are constructed and leave when they are unloaded, which keeps the
 * index by name in step with them. A resolver made here loads what it finds through the holder,
 * whose decoding asks for a resolver of its own, so references are followed recursively.
 */
#include "host/assets/asset_library.h"

#include "host/assets/built_in.h"
#include "host/base/log.h"
#include "host/base/world.h"

namespace host {

void AssetLibrary::UnloadUnused() { World::Get<AssetLibrary>().ReleaseKept(); }

void AssetLibrary::UnloadAllBundles(LoadedAssets assets) {
  // `Unload` erases the bundle from this set through `Remove`, so the loop starts again from the
  // beginning instead of holding an iterator.
  const auto& bundles = World::Get<AssetLibrary>().bundles_;
  while (!bundles.empty()) (*bundles.begin())->Unload(assets);
}

int AssetLibrary::OpenBundleCount() { return static_cast<int>(World::Get<AssetLibrary>().bundles_.size()); }

AssetResolver AssetLibrary::ResolverFor(AssetSource* home, std::string referrer) {
  return [&library = World::Get<AssetLibrary>(), home = Ref<AssetSource>(home), referrer = std::move(referrer)](
             std::string_view name, const WantedType& wanted) -> std::shared_ptr<Object> {
    if (AssetSource* holder = library.HolderOf(name, home.Get())) {
      return AdaptAsset(holder->LoadNamed(std::string(name)), wanted);
    }
    Log::Warning("{}: the asset '{}' is in no open bundle and is not built in", referrer, name);
    return nullptr;
  };
}

void AssetLibrary::Add(Bundle& bundle) {
  bundles_.insert(&bundle);
  if (bundle.HoldsScenes()) scene_bundles_.push_back(&bundle);
  for (const std::string& name : bundle.file_->Names()) holders_[name].push_back(&bundle);
}

// Needs the bundle's file for its names, so it must run before `Unload` resets that.
void AssetLibrary::Remove(Bundle& bundle) {
  bundles_.erase(&bundle);
  if (bundle.HoldsScenes()) std::erase(scene_bundles_, &bundle);
  for (const std::string& name : bundle.file_->Names()) {
    std::vector<Bundle*>& holders = holders_[name];
    std::erase(holders, &bundle);
    // `HolderOf` calls `back()` on whatever list it finds, so an empty one must not remain.
    if (holders.empty()) holders_.erase(name);
  }
}

AssetSource* AssetLibrary::HolderOf(std::string_view name, AssetSource* home) const {
  return FirstHolder([&](ReferencePlace place) -> AssetSource* {
    switch (place) {
      case ReferencePlace::Home:
        return home && home->Holds(name) ? home : nullptr;
      case ReferencePlace::Bundles: {
        const auto found = holders_.find(name);
        // With bundles A and then B holding the name, B answers; once B is removed, A does again.
        return found != holders_.end() ? found->second.back() : nullptr;
      }
      case ReferencePlace::BuiltIn: {
        AssetSource& built_in = BuiltIn::Current();
        return built_in.Holds(name) ? &built_in : nullptr;
      }
    }
    return nullptr;
  });
}

// Gathered first and dropped together, so that no destructor runs while a source is being walked.
void AssetLibrary::ReleaseKept() {
  std::vector<std::shared_ptr<Object>> kept = std::exchange(orphans_, {});
  const auto gather = [&](AssetSource& source) { std::ranges::move(source.TakeKept(), std::back_inserter(kept)); };
  for (Bundle* bundle : bundles_) gather(*bundle);
  if (BuiltIn* built_in = World::Find<BuiltIn>()) gather(*built_in);
}

}  // namespace host
