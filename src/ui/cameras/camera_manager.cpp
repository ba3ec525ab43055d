/*
 * Keeps one shared answer to which cameras are the main one and the UI one. Each getter looks its
 * camera up only while the stored reference is empty, then stores what it finds for later callers.
 * A camera given through a setter therefore wins over the lookup until it is cleared or destroyed.
 */
#include "ui/cameras/camera_manager.h"

#include "host/base/type.h"
#include "host/base/world.h"
#include "host/scene/scene_object.h"

void CameraManager::Describe(host::Type<CameraManager>& type) {
  type.StaticProperty("Instance", &Instance);
  type.Static("Destroy", &Destroy);
  type.Property("MainCamera", &CameraManager::MainCamera, &CameraManager::SetMainCamera);
  type.Property("UiCamera", &CameraManager::UiCamera, &CameraManager::SetUiCamera);
  type.Method("ChangeUICameraRender", &CameraManager::ChangeUICameraRender);
  type.Method("ClearMainCamera", &CameraManager::ClearMainCamera);
  type.Method("ClearAll", &CameraManager::ClearAll);
}

CameraManager& CameraManager::Instance() { return host::World::Get<CameraManager>(); }

void CameraManager::Destroy() { host::World::Drop<CameraManager>(); }

host::Camera* CameraManager::MainCamera() {
  if (!_mainCamera) _mainCamera = host::Camera::Main();
  return _mainCamera.Get();
}

host::Camera* CameraManager::UiCamera() {
  if (_uiCamera) return _uiCamera.Get();
  // While the scene has no such object, nothing is stored and each call searches again.
  if (const host::SceneObject* object = host::SceneObject::Find("UICamera"))
    _uiCamera = object->GetComponent<host::Camera>();
  return _uiCamera.Get();
}

void CameraManager::ChangeUICameraRender(bool isDepthOnly) {
  host::Camera* camera = UiCamera();
  if (!camera) return;
  camera->SetClearMode(isDepthOnly ? host::ClearMode::DepthOnly : host::ClearMode::SolidColor);
  // A depth-only clear keeps the colours already drawn, so the background matters only here.
  if (!isDepthOnly) camera->SetBackground(host::kBlack);
}
