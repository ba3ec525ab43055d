/*
 * Starts a position, a rotation and a scale shake side by side on one transform, each with its own
 * strength but all with the same duration.
 */
#include "presentation/rendering/camera/camera_shake.h"

#include "host/base/type.h"
#include "host/motion/shake.h"

void CameraShake::Describe(host::Type<CameraShake>& type) {
  type.AuthoredField("shakeTransform", &CameraShake::shakeTransform);
  type.AuthoredField("shakeTime", &CameraShake::shakeTime);
  type.AuthoredField("vibrato", &CameraShake::vibrato);
  type.AuthoredField("randomness", &CameraShake::randomness);
  type.AuthoredField("shakePostion", &CameraShake::shakePostion);
  type.AuthoredField("shakeRotation", &CameraShake::shakeRotation);
  type.AuthoredField("shakeScale", &CameraShake::shakeScale);
  type.Method("Shake", &CameraShake::Shake);
}

void CameraShake::Shake() {
  host::ShakePosition(*shakeTransform, {shakeTime, shakePostion, vibrato, randomness}, /*snap=*/true);
  // This shake and the next leave vibrato and randomness at the host's defaults, whatever the
  // component's fields say.
  host::ShakeRotation(*shakeTransform, {shakeTime, shakeRotation});
  host::ShakeScale(*shakeTransform, {shakeTime, shakeScale});
}
