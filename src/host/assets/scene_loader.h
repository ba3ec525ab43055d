#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "host/assets/asset_source.h"
#include "host/scene/scene.h"

namespace host {

class ObjectBuilder;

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
/// Scenes arrive at the start of a frame: first every one that `Load` asked for, in the order asked, then the next
/// operation, one a frame, in the order in which they were started.
class SceneLoader {
 public:
  SceneLoader();
  ~SceneLoader();

  /// Reads the scene inside this call, and throws `ValueError` for an unknown or damaged one, changing nothing. Its
  /// objects wake, and `Stage::SceneLoaded` is raised, only at the start of the next frame, so that whoever asked,
  /// a script's "Main" among them, may still subscribe and hear of it. A load asked for while the loads of a frame
  /// arrive waits for the next.
  static void Load(std::string_view name, LoadMode mode);
  /// All of it inside this call, with the same errors: for the application's start, before the first frame.
  static void LoadNow(std::string_view name, LoadMode mode);
  /// Null for an unknown scene.
  static std::shared_ptr<SceneOperation> LoadAsync(std::string_view name, LoadMode mode);
  /// Null when no such scene is loaded.
  static std::shared_ptr<SceneOperation> UnloadAsync(std::string_view name);

  /// Forgets every load and unload that has not arrived, also those of a frame's arrivals still to come, and those
  /// asked for in the rest of this frame: for a restart, whose own load of the boot scene, frames later, is to be the
  /// only one. Operations dropped so never finish.
  static void DropPending();

  /// Drops what has not arrived, while the rest of the world still stands.
  void Shutdown() { Drop(); }

 private:
  struct Found {
    AssetSource& source;
    std::string file;
    SceneInfo info;
  };

  struct Asked {
    SceneInfo info;
    LoadMode mode;
    std::unique_ptr<ObjectBuilder> objects;
  };

  static Found FindOrThrow(std::string_view name);
  static std::optional<Found> Find(std::string_view name);
  static void Activate(const SceneInfo& info, const AssetData& data, AssetSource* home, LoadMode mode);
  void Step();
  void Drop();

  std::vector<Asked> asked_;
  std::deque<std::shared_ptr<SceneOperation>> operations_;
  /// Counts the drops, so that the loads of a frame that are still to arrive can tell.
  int drops_ = 0;
  /// Whether what is asked for until the next frame's arrivals is dropped too.
  bool dropping_ = false;
};

}  // namespace host
