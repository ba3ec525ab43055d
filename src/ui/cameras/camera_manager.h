#pragma once

#include "host/graphics/camera.h"

/// Where everyone gets the game's two cameras. One that has been destroyed is looked up again, so a change of scene
/// needs no bookkeeping. The world owns it, until a restart. Main thread only.
class CameraManager final : public host::Object {
 public:
  static void Describe(host::Type<CameraManager>& type);

  static CameraManager& Instance();
  /// Forgets the registry. No camera is destroyed.
  static void Destroy();

  /// These two are null when the scene has none.
  host::Camera* MainCamera();
  host::Camera* UiCamera();
  void SetMainCamera(host::Camera* camera) { _mainCamera = camera; }
  void SetUiCamera(host::Camera* camera) { _uiCamera = camera; }

  /// Whether the world shows through the UI, or the UI stands on black.
  void ChangeUICameraRender(bool isDepthOnly);

  void ClearMainCamera() { _mainCamera = nullptr; }
  void ClearAll() { _mainCamera = _uiCamera = nullptr; }

 private:
  host::Ref<host::Camera> _mainCamera;
  host::Ref<host::Camera> _uiCamera;
};

/// Whether a viewport point lies between the clip distances and strictly inside the view.
inline bool IsInsideView(host::Vector3 viewport, float nearClip, float farClip) {
  return viewport.z >= nearClip && viewport.z <= farClip && viewport.x > 0 && viewport.x < 1 && viewport.y > 0 &&
         viewport.y < 1;
}
