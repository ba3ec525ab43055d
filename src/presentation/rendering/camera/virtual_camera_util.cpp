/*
 * Changes virtual cameras at run time: their noise, their dolly path and the way they blend. A
 * shake writes the shake values to the camera's noise stage at once and leaves a routine behind
 * that writes the normal values after m_ShakeTime. Scripts reach this through VirtualCameraUtil,
 * whose ShakeCamera passes the call on to the helper on the given object.
 */
#include "presentation/rendering/camera/virtual_camera_util.h"

#include "host/base/type.h"

namespace {

constexpr float kEaseSeconds = 0.5f;

}  // namespace

void VirtualCameraNoiseHelper::Describe(host::Type<VirtualCameraNoiseHelper>& type) {
  type.Authored("m_VirtualCamera", &VirtualCameraNoiseHelper::m_VirtualCamera);
  type.Authored("m_ShakeTime", &VirtualCameraNoiseHelper::m_ShakeTime);
  type.Authored("m_ShakeProfile", &VirtualCameraNoiseHelper::m_ShakeProfile);
  type.Authored("m_ShakeAmplitudeGain", &VirtualCameraNoiseHelper::m_ShakeAmplitudeGain);
  type.Authored("m_ShakeFrequencyGain", &VirtualCameraNoiseHelper::m_ShakeFrequencyGain);
  type.Authored("m_NormalProfile", &VirtualCameraNoiseHelper::m_NormalProfile);
  type.Authored("m_NormalAmplitudeGain", &VirtualCameraNoiseHelper::m_NormalAmplitudeGain);
  type.Authored("m_NormalFrequencyGain", &VirtualCameraNoiseHelper::m_NormalFrequencyGain);
  type.Method("Shake", &VirtualCameraNoiseHelper::Shake);
}

void VirtualCameraNoiseHelper::Shake() {
  SetNoise(m_ShakeProfile, m_ShakeAmplitudeGain, m_ShakeFrequencyGain);
  // Each call starts its own wait. With m_ShakeTime at 1 s and calls at 0 and 0.6 s, the normal
  // noise returns at 1 s and is merely set again at 1.6 s.
  StartRoutine(CalmDown());
}

host::Routine VirtualCameraNoiseHelper::CalmDown() {
  co_yield host::Seconds{m_ShakeTime};
  // The normal values are read after the wait, so a change made to them during the shake counts.
  SetNoise(m_NormalProfile, m_NormalAmplitudeGain, m_NormalFrequencyGain);
}

void VirtualCameraNoiseHelper::SetNoise(const std::shared_ptr<host::NoiseProfile>& profile, float amplitude_gain,
                                        float frequency_gain) const {
  // The stage is looked up beside the virtual camera, not beside this helper. Both m_VirtualCamera
  // and its noise stage must exist, as they are used without a test.
  const host::Ref<host::NoiseStage> noise = m_VirtualCamera->Owner().GetComponent<host::NoiseStage>();
  noise->profile = profile;
  noise->amplitude_gain = amplitude_gain;
  noise->frequency_gain = frequency_gain;
}

void VirtualCameraUtil::Describe(host::Type<VirtualCameraUtil>& type) {
  type.Static("SetTrackedDollyPath", &SetTrackedDollyPath);
  type.Static("ShakeCamera", &ShakeCamera);
  type.Static("ChangestateDrivenCameraDefalutBlend", &ChangestateDrivenCameraDefalutBlend);
}

void VirtualCameraUtil::SetTrackedDollyPath(const host::SceneObject& virtualCameraGO, const host::SceneObject& pathGO) {
  host::TrackedDolly* const dolly = virtualCameraGO.GetComponent<host::TrackedDolly>();
  host::CameraPath* const path = pathGO.GetComponent<host::CameraPath>();
  // The virtual camera is only tested for; the path itself goes to the dolly, and all three
  // components must be present.
  if (virtualCameraGO.GetComponent<host::VirtualCamera>() && dolly && path) dolly->path = path;
}

void VirtualCameraUtil::ShakeCamera(const host::SceneObject& gameObject) {
  if (auto* const helper = gameObject.GetComponent<VirtualCameraNoiseHelper>()) helper->Shake();
}

void VirtualCameraUtil::ChangestateDrivenCameraDefalutBlend(host::StateDrivenCamera& drivenCamera, bool isCut) {
  // Must run before the style is overwritten, as it looks at the old one. A cut with 2 s stored
  // becomes an ease of 0.5 s, while an ease of 2 s stays at 2 s. Going to a cut leaves the stored
  // seconds alone.
  if (!isCut && drivenCamera.blend_style != host::BlendStyle::EaseInOut) drivenCamera.blend_seconds = kEaseSeconds;
  drivenCamera.blend_style = isCut ? host::BlendStyle::Cut : host::BlendStyle::EaseInOut;
}
