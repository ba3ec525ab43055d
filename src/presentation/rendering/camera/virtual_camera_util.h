#pragma once

#include <memory>

#include "host/motion/virtual_camera.h"
#include "host/scene/scene_object.h"

/// Shakes a virtual camera by giving its noise stage another profile for a while. Main thread only.
class VirtualCameraNoiseHelper final : public host::Component {
 public:
  static void Describe(host::Type<VirtualCameraNoiseHelper>& type);

  /// A shake that is under way is not made longer: the first to end brings the normal noise back.
  void Shake();

 private:
  host::Routine CalmDown();
  void SetNoise(const std::shared_ptr<host::NoiseProfile>& profile, float amplitude_gain, float frequency_gain) const;

  host::Ref<host::VirtualCamera> m_VirtualCamera;
  float m_ShakeTime = 0;
  std::shared_ptr<host::NoiseProfile> m_ShakeProfile;
  float m_ShakeAmplitudeGain = 0;
  float m_ShakeFrequencyGain = 0;
  std::shared_ptr<host::NoiseProfile> m_NormalProfile;
  float m_NormalAmplitudeGain = 0;
  float m_NormalFrequencyGain = 0;
};

/// What scripts do to virtual cameras. An object without the component in question is left alone. Main thread only.
class VirtualCameraUtil {
 public:
  static void Describe(host::Type<VirtualCameraUtil>& type);

  static void SetTrackedDollyPath(const host::SceneObject& virtualCameraGO, const host::SceneObject& pathGO);
  static void ShakeCamera(const host::SceneObject& gameObject);
  /// To a cut, or to easing in and out. A blend that already eases keeps its time.
  static void ChangestateDrivenCameraDefalutBlend(host::StateDrivenCamera& drivenCamera, bool isCut);
};
