#pragma once

#include "host/scene/transform.h"

/// Rattles any transform, usually a camera's. Main thread only.
class CameraShake final : public host::Component {
 public:
  static void Describe(host::Type<CameraShake>& type);

  /// Shakes its position (in whole units), rotation and scale at once, fading out. Throws without a transform.
  void Shake();

  host::Ref<host::Transform> shakeTransform;
  float shakeTime = 0;
  /// These two are for the position only.
  int vibrato = 0;
  float randomness = 0;
  host::Vector3 shakePostion;
  host::Vector3 shakeRotation;
  host::Vector3 shakeScale;
};
