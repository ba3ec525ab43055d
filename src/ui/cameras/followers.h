#pragma once

#include "host/graphics/camera.h"
#include "host/gui/rect_transform.h"

// Components that tie an object to the world as a camera sees it. Without the camera or the target that it needs, each
// does nothing for that frame. Main thread only.

/// Pins a UI element over a place in the world. Its first child shows only while that place is in view.
class FollowTarget final : public host::Component {
 public:
  static void Describe(host::Type<FollowTarget>& type);

  /// Between the main camera's clip planes, and strictly inside its view.
  static bool ChechInCamViewCilp(host::Vector3 worldPoint);
  /// In front of the main camera at any distance, and inside its view or on the edge.
  static bool IsInView(host::Vector3 worldPos);
  static host::Vector3 AddVec3(host::Vector3 a, host::Vector3 b) { return a + b; }

  host::Ref<host::Transform> target;
  host::Vector3 offSet;

 private:
  void Start() override;
  void Update() override;

  host::Ref<host::RectTransform> rectTransform;
  host::Ref<host::SceneObject> child;
  host::Ref<host::Camera> myUICamera;
};

/// Keeps its object turned as the main camera is.
class HealthBarRotation final : public host::Component {
 private:
  void Update() override;
};

/// Puts a label on a target and turns it to a camera, at no cost while neither of them moves.
class LookAtCamera final : public host::Component {
 public:
  static void Describe(host::Type<LookAtCamera>& type);

  /// No camera means the main one. A static target is followed only here and when the label is enabled.
  void Init(host::Transform* target, host::Camera* targetCamera, host::Vector3 offSet, bool isTargetStatic,
            float scaleRate, bool isScale);

  /// Only while the label is in view.
  void FollowCamera();
  void FollowTarget();
  /// Scales it by its distance from the camera.
  void ResetLocalScale();
  /// With the clip distances that the camera had at `Init`.
  bool ChechInCamViewCilp(host::Vector3 worldPoint) const;

 private:
  void OnEnable() override;
  void Update() override;
  void LateUpdate() override;

  host::Ref<host::Camera> m_TargetCam;
  host::Ref<host::Transform> m_FollowedTarget;
  bool m_IsTargetStatic = true;
  host::Vector3 m_OffSet;
  float m_ScaleRate = 0;
  float nearCilpDis = 0;
  float farClipDis = 0;
};
