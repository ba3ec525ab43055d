/*
 * Finds scenes by name and hands them to the `Stage`, at once or through two queues. `Load` builds
 * the objects immediately but parks them in `asked_`, while `LoadAsync` and `UnloadAsync` put
 * operations into `operations_`. `Step`, which runs in each frame's `Input` phase, empties the
 * first queue and then finishes at most one operation. Loading can run code that calls back into
 * the loader, so `Step` takes entries out of its queues before acting on them and watches `drops_`
 * for a restart.
 */
#include "host/assets/scene_loader.h"

#include <algorithm>
#include <filesystem>

#include "host/assets/asset_library.h"
#include "host/assets/built_in.h"
#include "host/base/log.h"
#include "host/base/world.h"
#include "host/scene/frame_loop.h"
#include "host/scene/object_builder.h"
#include "host/scene/stage.h"

namespace host {
namespace {

namespace fs = std::filesystem;

/// Whether `name` is the end of the scene's path, from a "/" on, with or without the extension.
bool IsCalled(std::string_view path, std::string_view name) {
  // For "Levels/Cave.scene" the forms are that and "Levels/Cave". "Cave" ends the second, and the
  // character at 11 - 4 - 1 = 6 is the "/", so it matches; "ave" has a "C" before it and does not.
  // Testing equality first keeps the index from going below zero. Callers rule out an empty name.
  for (const std::string_view form : {path, path.substr(0, path.rfind('.'))}) {
    if (form == name || (form.ends_with(name) && form[form.size() - name.size() - 1] == '/')) return true;
  }
  return false;
}

std::vector<std::string> ScenesBelow(const std::string& folder) {
  std::vector<std::string> scenes;
  std::error_code error;
  // With an error code instead of exceptions, a folder that cannot be opened yields an empty list.
  for (fs::recursive_directory_iterator entry(folder, error), end; entry != end; entry.increment(error)) {
    if (IsScene(entry->path().native())) scenes.push_back(entry->path().lexically_relative(folder));
  }
  // Directory order is unspecified, and `Find` turns positions in this list into scene indices, so
  // they must be sorted to be stable.
  std::ranges::sort(scenes);
  return scenes;
}

}  // namespace

float SceneOperation::Progress() const {
  if (done_) return 1;
  // An unload has no `reading_` and so stays at 0 until it is done.
  return reading_ && reading_->IsDone() ? kReadyProgress : 0;
}

SceneLoader::SceneLoader() {
  FrameLoop::Subscribe(FramePhase::Input, [this] { Step(); });
}

SceneLoader::~SceneLoader() = default;

void SceneLoader::Load(std::string_view name, LoadMode mode) {
  const Found found = FindOrThrow(name);
  // The reader is called right here, so the file is read and parsed on this thread.
  const AssetData data = found.source.ReaderOf(found.file)();
  auto objects = std::make_unique<ObjectBuilder>();
  ReadScene({data.json, data.name, AssetLibrary::ResolverFor(&found.source, data.name)}, *objects);
  // Queued last: if reading threw above, the queue is untouched.
  World::Get<SceneLoader>().asked_.push_back({found.info, mode, std::move(objects)});
}

void SceneLoader::LoadNow(std::string_view name, LoadMode mode) {
  const Found found = FindOrThrow(name);
  Activate(found.info, found.source.ReaderOf(found.file)(), &found.source, mode);
}

std::shared_ptr<SceneOperation> SceneLoader::LoadAsync(std::string_view name, LoadMode mode) {
  const std::optional<Found> found = Find(name);
  if (!found) return nullptr;
  auto operation = std::make_shared<SceneOperation>();
  operation->info_ = found->info;
  operation->mode_ = mode;
  operation->home_ = found->source;
  // The reader goes to the background; `Step` polls it and takes the result.
  operation->reading_.emplace(found->source.ReaderOf(found->file));
  return World::Get<SceneLoader>().operations_.emplace_back(std::move(operation));
}

std::shared_ptr<SceneOperation> SceneLoader::UnloadAsync(std::string_view name) {
  for (const auto& scene : Stage::Current().Scenes()) {
    // An empty name matches nothing, and of several loaded scenes that match, the first in the
    // stage's order is taken.
    if (name.empty() || !IsCalled(scene->Info().path, name)) continue;
    auto operation = std::make_shared<SceneOperation>();
    operation->unloading_ = *scene;
    return World::Get<SceneLoader>().operations_.emplace_back(std::move(operation));
  }
  return nullptr;
}

SceneLoader::Found SceneLoader::FindOrThrow(std::string_view name) {
  std::optional<Found> found = Find(name);
  if (!found) throw ValueError(fmt::format("there is no scene '{}'", name));
  return std::move(*found);
}

std::optional<SceneLoader::Found> SceneLoader::Find(std::string_view name) {
  if (name.empty()) return std::nullopt;
  const std::vector<Bundle*>& bundles = World::Get<AssetLibrary>().scene_bundles_;
  // Walked backwards, so a later bundle in the list hides a scene of the same name in an earlier
  // one.
  for (auto bundle = bundles.rbegin(); bundle != bundles.rend(); ++bundle) {
    for (const std::string& file : (*bundle)->file_->Names()) {
      // The name is matched against the path with the bundle's prefix, but the reader is given the
      // bare file name.
      const std::string path = (*bundle)->file_->Prefix() + file;
      if (IsScene(file) && IsCalled(path, name)) return Found{**bundle, file, {std::string(StemOf(file)), path}};
    }
  }
  BuiltIn& built_in = BuiltIn::Current();
  // Only scenes of the first folder get an index, their position among all its sorted scenes: with
  // "A.scene" and "B.scene", "B" gets 1. Scenes of later folders get -1.
  for (bool is_built_in = true; const std::string& folder : built_in.Folders()) {
    for (int index = 0; const std::string& file : ScenesBelow(folder)) {
      if (IsCalled(file, name))
        return Found{built_in, file, {std::string(StemOf(file)), file, is_built_in ? index : -1}};
      ++index;
    }
    is_built_in = false;
  }
  return std::nullopt;
}

void SceneLoader::Activate(const SceneInfo& info, const AssetData& data, AssetSource* home, LoadMode mode) {
  Stage::Current().LoadScene(info, {data.json, data.name, AssetLibrary::ResolverFor(home, data.name)}, mode);
}

void SceneLoader::Step() {
  // Discards what was asked for between `DropPending` and this frame.
  if (std::exchange(dropping_, false)) Drop();
  const int drops = drops_;
  // The queue is swapped for an empty one first, so a `Load` made by a waking scene lands in the
  // new queue and does not disturb this loop.
  for (Asked& asked : std::exchange(asked_, {})) {
    // A scene that arrived before may have asked for a restart.
    if (drops_ != drops) return;
    // Caught for each scene, so one that fails does not keep the rest from arriving.
    try {
      Stage::Current().LoadScene(std::move(asked.info), *asked.objects, asked.mode);
    } catch (const std::exception& error) {
      Log::Error("Cannot load a scene: {}", error.what());
    }
  }

  if (operations_.empty()) return;
  const std::shared_ptr<SceneOperation> operation = operations_.front();
  // Only the front is looked at: a slow read holds back the operations behind it, even those
  // already read.
  if (operation->reading_ && !operation->reading_->IsDone()) return;
  // Removed before it runs, so that a drop from inside the load can clear the queue; the local
  // pointer keeps the operation alive.
  operations_.pop_front();
  try {
    if (operation->unloading_) Stage::Current().UnloadScene(*operation->unloading_);
    if (operation->reading_) {
      Activate(operation->info_, operation->reading_->Take(), operation->home_.Get(), operation->mode_);
    }
  } catch (const std::exception& error) {
    Log::Error("Cannot load a scene: {}", error.what());
  }
  // Set after a failure as well, or a routine waiting for the operation would never go on.
  operation->done_ = true;
}

// Clears the queues now and sets the flag for a second drop at the next `Step`. When called from
// within a scene's arrival, the raised count also ends the loop in `Step`.
void SceneLoader::DropPending() {
  SceneLoader& loader = World::Get<SceneLoader>();
  loader.Drop();
  loader.dropping_ = true;
}

void SceneLoader::Drop() {
  asked_.clear();
  operations_.clear();
  ++drops_;
}

}  // namespace host
