/*
 * Loads assets by name and hands out one shared object per file while that object lives. Both the
 * direct and the asynchronous path end in `Decode`, which first looks for a living object and
 * otherwise builds one, resolving its references on the way. Each entry has a weak pointer for
 * finding the object again and a strong one that `UnloadAsset` and `TakeKept` clear.
 */
#include "host/assets/asset_source.h"

#include "host/assets/asset_library.h"
#include "host/base/log.h"

namespace host {

std::shared_ptr<Object> AssetRequest::Result() {
  if (reading_ && reading_->IsDone()) {
    // Moved out first, so that the reading is taken once and later calls return the stored result.
    Background<AssetData> reading = *std::exchange(reading_, std::nullopt);
    // If the asset was loaded in the meantime, `Decode` returns that object and the bytes read are
    // dropped.
    if (source_) result_ = source_->Decode(name_, [&] { return reading.Take(); });
  }
  return result_;
}

std::shared_ptr<Object> AssetSource::Load(std::string_view path) {
  const std::optional<std::string> name = NameOf(path);
  return name ? LoadNamed(*name) : nullptr;
}

std::shared_ptr<AssetRequest> AssetSource::LoadAsync(std::string_view path) {
  auto request = std::make_shared<AssetRequest>();
  const std::optional<std::string> name = NameOf(path);
  if (!name) return request;
  request->source_ = this;
  request->name_ = *name;
  request->result_ = Loaded(*name);
  if (!request->result_) request->reading_.emplace(ReaderOf(*name));
  return request;
}

void AssetSource::UnloadAsset(std::string_view path) {
  const std::optional<std::string> name = NameOf(path);
  if (!name) return;
  if (const auto found = entries_.find(*name); found != entries_.end()) found->second.kept.reset();
}

std::vector<std::shared_ptr<Object>> AssetSource::TakeKept() {
  std::vector<std::shared_ptr<Object>> kept;
  for (auto& [name, entry] : entries_) {
    if (entry.kept) kept.push_back(std::move(entry.kept));
  }
  return kept;
}

std::shared_ptr<Object> AssetSource::Loaded(std::string_view name) {
  const auto found = entries_.find(name);
  if (found == entries_.end()) return nullptr;
  // Also keeps the asset again if it had been let go but was still held elsewhere.
  return found->second.kept = found->second.alive.lock();
}

std::shared_ptr<Object> AssetSource::LoadNamed(const std::string& name) {
  return Decode(name, [&] { return ReaderOf(name)(); });
}

std::shared_ptr<Object> AssetSource::Decode(const std::string& name, FunctionRef<AssetData()> read) {
  if (std::shared_ptr<Object> asset = Loaded(name)) return asset;
  // Decoding can add entries for referenced assets while this reference is in use, so the map must
  // not move its elements.
  Entry& entry = entries_[name];
  // Counted references in a ring would never be freed, so the one that closes the ring stays empty.
  if (std::exchange(entry.decoding, true)) {
    Log::Error("The asset '{}' refers back to itself", name);
    return nullptr;
  }
  try {
    entry.kept = DecodeAsset(read(), AssetLibrary::ResolverFor(this, name));
    entry.alive = entry.kept;
  } catch (const std::exception& error) {
    Log::Error("Cannot load an asset: {}", error.what());
  }
  // Cleared after a failure too, so that a later load tries again instead of reporting a ring.
  entry.decoding = false;
  return entry.kept;
}

}  // namespace host
