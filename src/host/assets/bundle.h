#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "host/assets/asset_source.h"
#include "host/assets/bundle_file.h"

namespace host {

class BundleRequest;

/// What becomes of the assets loaded out of a bundle when it is unloaded. Whatever something still holds lives on.
enum class LoadedAssets { Release, KeepUntilUnused };

/// An open bundle. Its assets are loaded by their full path (the bundle's root, "/", the name), and while it is open
/// any other document may refer to them by name. Whoever opened it owns it; dropping it unloads it. Main thread only.
class Bundle final : public AssetSource {
 public:
  /// Opens and checks the archive that begins `offset` bytes into the file, on a worker.
  static std::shared_ptr<BundleRequest> OpenAsync(std::string path, std::uint64_t offset);
  /// From a whole bundle file, or its archive alone. Null, after an error line, when it is damaged.
  static std::shared_ptr<Bundle> OpenFromMemory(std::string bytes);

  explicit Bundle(std::shared_ptr<const BundleFile> file);
  ~Bundle() override;

  bool IsOpen() const { return file_ != nullptr; }
  /// True for a bundle of scenes, which `SceneLoader` finds while it is open.
  bool HoldsScenes() const { return holds_scenes_; }

  /// Nothing loads from it afterwards, and every `Ref` to it tests false.
  void Unload(LoadedAssets assets);

 private:
  friend class AssetLibrary;
  friend class SceneLoader;

  std::optional<std::string> NameOf(std::string_view path) const override;
  bool Holds(std::string_view name) const override;
  Reader ReaderOf(const std::string& name) const override;

  std::shared_ptr<const BundleFile> file_;
  const bool holds_scenes_;
};

/// A bundle being opened. Whoever asked owns it. Main thread only.
class BundleRequest final : public AsyncOperation {
 public:
  BundleRequest(std::string path, std::uint64_t offset);

  bool IsDone() const override { return !opening_ || opening_->IsDone(); }

  /// The bundle, once. Null before the request is done, and (after an error line) for a missing or damaged file.
  std::shared_ptr<Bundle> TakeBundle();

 private:
  const std::string path_;
  std::optional<Background<std::shared_ptr<const BundleFile>>> opening_;
};

}  // namespace host
