/*
 * Keeps objects in step with a camera from frame to frame. FollowTarget and HealthBarRotation ask
 * CameraManager for the main camera at each update, so they pick up a new one by themselves.
 * LookAtCamera instead holds the camera it got in Init and works only when the changed flag of
 * that camera or of its target is set. Update clears the target's flag, and LateUpdate the
 * camera's.
 */
#include "ui/cameras/followers.h"

#include "host/base/type.h"
#include "host/scene/scene_object.h"
#include "ui/cameras/camera_manager.h"

namespace {

/// The distance at which a label with a scale rate of 1 has its authored size.
constexpr float kFullSizeDistance = 18;

const host::Camera* MainCamera() { return CameraManager::Instance().MainCamera(); }

}  // namespace

void FollowTarget::Describe(host::Type<FollowTarget>& type) {
  type.AuthoredField("target", &FollowTarget::target);
  type.AuthoredField("offSet", &FollowTarget::offSet);
}

bool FollowTarget::ChechInCamViewCilp(host::Vector3 worldPoint) {
  const host::Camera* camera = MainCamera();
  return camera && IsInsideView(camera->WorldToViewportPoint(worldPoint), camera->NearClip(), camera->FarClip());
}

bool FollowTarget::IsInView(host::Vector3 worldPos) {
  const host::Camera* camera = MainCamera();
  if (!camera) return false;
  const host::Vector3 viewport = camera->WorldToViewportPoint(worldPos);
  return viewport.z > 0 && viewport.x >= 0 && viewport.x <= 1 && viewport.y >= 0 && viewport.y <= 1;
}

void FollowTarget::Start() {
  rectTransform = host::RectTransform::Of(&GetTransform());
  if (const host::Transform* first = GetTransform().Children().First()) child = first->Owner();
  myUICamera = CameraManager::Instance().UiCamera();
}

void FollowTarget::Update() {
  const host::Camera* camera = target && rectTransform ? MainCamera() : nullptr;
  if (!camera) return;
  const host::Vector3 place = AddVec3(target->Position(), offSet);
  // The place goes through the main camera to the screen, then through the UI camera back to a
  // world position for the element. When that second step gives no point, the element stays where
  // it was.
  if (const auto point = rectTransform->ScreenToWorld(camera->WorldToScreenPoint(place), myUICamera.Get())) {
    rectTransform->SetPosition(*point);
  }
  if (child) child->SetActive(ChechInCamViewCilp(place));
}

void HealthBarRotation::Update() {
  const host::Camera* camera = MainCamera();
  if (!camera) return;
  const host::Quaternion rotation = camera->GetTransform().Rotation();
  // Writing only on a difference spares the transform a change while the camera holds still.
  if (GetTransform().Rotation() != rotation) GetTransform().SetRotation(rotation);
}

void LookAtCamera::Describe(host::Type<LookAtCamera>& type) {
  type.Method("Init", &LookAtCamera::Init);
  type.Method("FollowCamera", &LookAtCamera::FollowCamera);
  type.Method("FollowTarget", &LookAtCamera::FollowTarget);
  type.Method("ChechInCamViewCilp", &LookAtCamera::ChechInCamViewCilp);
  type.Method("ResetLocalScale", &LookAtCamera::ResetLocalScale);
}

void LookAtCamera::Init(host::Transform* target, host::Camera* targetCamera, host::Vector3 offSet, bool isTargetStatic,
                        float scaleRate, bool isScale) {
  m_ScaleRate = scaleRate;
  m_TargetCam = targetCamera ? targetCamera : CameraManager::Instance().MainCamera();
  m_FollowedTarget = target;
  if (m_TargetCam) {
    nearCilpDis = m_TargetCam->NearClip();
    farClipDis = m_TargetCam->FarClip();
  }
  m_OffSet = offSet;
  m_IsTargetStatic = isTargetStatic;
  FollowCamera();
  FollowTarget();
  // Comes after FollowTarget, since the scale depends on the distance from the label's new
  // position.
  if (isScale) ResetLocalScale();
}

void LookAtCamera::FollowCamera() {
  // The check is false without a camera, which is what makes the use of m_TargetCam after it
  // valid.
  if (ChechInCamViewCilp(GetTransform().Position())) GetTransform().SetRotation(m_TargetCam->GetTransform().Rotation());
}

void LookAtCamera::FollowTarget() {
  if (m_FollowedTarget) GetTransform().SetPosition(m_FollowedTarget->Position() + m_OffSet);
}

void LookAtCamera::ResetLocalScale() {
  if (!m_TargetCam) return;
  const float distance = glm::distance(GetTransform().Position(), m_TargetCam->GetTransform().Position());
  // The scale grows with the distance, which makes up for perspective. At a scale rate of 1, a
  // label 36 away gets 36 / 18 = 2, and one 9 away gets 0.5.
  GetTransform().SetLocalScale(host::Vector3(distance / kFullSizeDistance * m_ScaleRate));
}

bool LookAtCamera::ChechInCamViewCilp(host::Vector3 worldPoint) const {
  return m_TargetCam && IsInsideView(m_TargetCam->WorldToViewportPoint(worldPoint), nearCilpDis, farClipDis);
}

void LookAtCamera::OnEnable() {
  // Until Init has supplied a camera, enabling does nothing. After that, both steps run without
  // asking the changed flags, which also brings a label with a static target up to date.
  if (!m_TargetCam) return;
  FollowCamera();
  FollowTarget();
}

void LookAtCamera::Update() {
  const bool targetMoved = m_FollowedTarget && m_FollowedTarget->HasChanged();
  if (!m_TargetCam || !(targetMoved || m_TargetCam->GetTransform().HasChanged())) return;
  FollowCamera();
  // A camera that moved alone only turns the label; its position depends on the target.
  if (!targetMoved) return;
  if (!m_IsTargetStatic) FollowTarget();
  // Cleared for a static target too, or one move of it would make this method do its work in every
  // later frame.
  m_FollowedTarget->ClearChanged();
}

// Cleared only now, so that every label has seen the camera move.
void LookAtCamera::LateUpdate() {
  if (m_TargetCam) m_TargetCam->GetTransform().ClearChanged();
}
