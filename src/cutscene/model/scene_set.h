#pragma once

#include <optional>

#include "cutscene/model/id_index.h"
#include "cutscene/model/spawning_points.h"
#include "host/graphics/camera.h"

namespace Corvane::Cutscence {

/// The cameras and spawning points of a cutscene: all that lie below it when it is enabled. Each kind is indexed by
/// name once, at its first lookup. Main thread only.
class SceneSet final : public host::Component {
 public:
  static void Describe(host::Type<SceneSet>& type);

  int CamerasCount() const { return static_cast<int>(_cameras.size()); }
  host::Camera* GetCamera(int index) const { return _cameras.at(index).Get(); }
  /// Null when there is none.
  host::Camera* TryGetCamera(std::string_view cameraId) { return Cameras().Find(cameraId).Get(); }
  const std::vector<std::string>& GetCameraNames() { return Cameras().Ids(); }

  int SpawningPointsCount() const { return static_cast<int>(_spawningPoints.size()); }
  /// Null when there is none.
  SpawningPoint* TryGetSpawningPoint(std::string_view spawningPointId) {
    return SpawningPoints().Find(spawningPointId).Get();
  }
  const std::vector<std::string>& GetSpawningPointNames() { return SpawningPoints().Ids(); }

  void EnableOnly(const host::Camera* chosen) const;
  void DisableCameras() const { EnableOnly(nullptr); }

 private:
  void OnEnable() override;

  const IdIndex<host::Ref<host::Camera>>& Cameras();
  const IdIndex<host::Ref<SpawningPoint>>& SpawningPoints();

  std::vector<host::Ref<SpawningPoint>> _spawningPoints;
  std::vector<host::Ref<host::Camera>> _cameras;
  std::optional<IdIndex<host::Ref<host::Camera>>> mCachedCameras;
  std::optional<IdIndex<host::Ref<SpawningPoint>>> mCachedSpawningPoints;
};

}  // namespace Corvane::Cutscence
