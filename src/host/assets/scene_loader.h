#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string_view>

#include "host/assets/asset_source.h"
#include "host/scene/scene.h"

namespace host {

/// A scene on its way in or out. The loader keeps it until it is done. Main thread only.
class SceneOperation final : public AsyncOperation {
 public:
  /// The progress of a load that has been read and waits only to be activated.
  static constexpr float kReadyProgress = 0.9f;

  bool IsDone() const override { return done_; }
  float Progress() const override;

 private:
  friend class SceneLoader;

  SceneInfo info_;
  LoadMode mode_ = LoadMode::Additive;
  Ref<AssetSource> home_;
  /// None for an unload.
  std::optional<Background<AssetData>> reading_;
  Ref<Scene> unloading_;
  bool done_ = false;
};

/// Loads scenes from the open scene bundles and from the built-in resources, in that order. A scene is named by its
/// file's stem ("Launcher"), or by its path with or without the extension. Main thread only.
///
/// Operations complete at the start of a frame, one a frame, in the order in which they were started.
class SceneLoader {
 public:
  SceneLoader();

  /// Inside this call. Throws `ValueError` for an unknown or damaged scene, and then changes nothing.
  static void Load(std::string_view name, LoadMode mode);
  /// Null for an unknown scene.
  static std::shared_ptr<SceneOperation> LoadAsync(std::string_view name, LoadMode mode);
  /// Null when no such scene is loaded.
  static std::shared_ptr<SceneOperation> UnloadAsync(std::string_view name);

 private:
  struct Found {
    AssetSource& source;
    std::string file;
    SceneInfo info;
  };

  static std::optional<Found> Find(std::string_view name);
  static void Activate(const SceneInfo& info, const AssetData& data, AssetSource* home, LoadMode mode);
  void Step();

  std::deque<std::shared_ptr<SceneOperation>> operations_;
};

}  // namespace host
