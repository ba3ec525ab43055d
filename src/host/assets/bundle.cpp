/*
 * Opens bundles and serves assets out of them until they are unloaded. A request checks the file
 * on a worker, and `TakeBundle` then makes the bundle, whose constructor enters it into the
 * library. `Unload` undoes that and is also what the destructor runs, so the library's plain
 * pointers do not outlive the bundle.
 */
#include "host/assets/bundle.h"

#include <algorithm>

#include "host/assets/asset_library.h"
#include "host/base/log.h"
#include "host/base/world.h"

namespace host {
namespace {

std::shared_ptr<Bundle> OpenOrLog(std::string_view what, FunctionRef<std::shared_ptr<const BundleFile>()> open) {
  try {
    return std::make_shared<Bundle>(open());
  } catch (const std::exception& error) {
    Log::Error("Cannot open the bundle {}: {}", what, error.what());
    return nullptr;
  }
}

}  // namespace

std::shared_ptr<BundleRequest> Bundle::OpenAsync(std::string path, std::uint64_t offset) {
  return std::make_shared<BundleRequest>(std::move(path), offset);
}

std::shared_ptr<Bundle> Bundle::OpenFromMemory(std::string bytes) {
  return OpenOrLog("in memory", [&] { return BundleFile::FromMemory(std::move(bytes)); });
}

// `file_` must be declared before `holds_scenes_`, which is computed from its names.
Bundle::Bundle(std::shared_ptr<const BundleFile> file)
    : file_(std::move(file)), holds_scenes_(std::ranges::any_of(file_->Names(), IsScene)) {
  World::Get<AssetLibrary>().Add(*this);
}

Bundle::~Bundle() { Unload(LoadedAssets::Release); }

void Bundle::Unload(LoadedAssets assets) {
  // Makes a second call harmless, such as the destructor's after an explicit unload.
  if (!file_) return;
  // With `Release`, these are dropped when the function returns, after the bundle has left the
  // library and is marked destroyed.
  std::vector<std::shared_ptr<Object>> kept = TakeKept();
  if (AssetLibrary* library = World::Find<AssetLibrary>()) {
    library->Remove(*this);
    if (assets == LoadedAssets::KeepUntilUnused) std::ranges::move(kept, std::back_inserter(library->orphans_));
  }
  file_.reset();
  MarkDestroyed();
}

std::optional<std::string> Bundle::NameOf(std::string_view path) const {
  if (!file_ || !path.starts_with(file_->Prefix())) return std::nullopt;
  // With the prefix "Maps/", the path "Maps/a.json" becomes the name "a.json".
  path.remove_prefix(file_->Prefix().size());
  return Holds(path) ? std::optional<std::string>(path) : std::nullopt;
}

bool Bundle::Holds(std::string_view name) const {
  return file_ && std::ranges::binary_search(file_->Names(), name, std::less<>());
}

AssetSource::Reader Bundle::ReaderOf(const std::string& name) const {
  // Shares the file, so that a reading under way can finish after the bundle is unloaded.
  return [file = file_, name] { return ParseAsset(name, file->Read(name)); };
}

BundleRequest::BundleRequest(std::string path, std::uint64_t offset)
    : path_(std::move(path)), opening_([path = path_, offset] { return BundleFile::Open(path, offset); }) {}

std::shared_ptr<Bundle> BundleRequest::TakeBundle() {
  if (!opening_ || !opening_->IsDone()) return nullptr;
  // Emptied before the result is looked at, so a failure is logged once and later calls give null.
  auto opening = *std::exchange(opening_, std::nullopt);
  return OpenOrLog(path_, [&] { return opening.Take(); });
}

}  // namespace host
