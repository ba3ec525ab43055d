/*
 * Binds names to the fields of the virtual-camera classes and registers the classes themselves.
 * Each Describe function ties names to members, and RegisterVirtualCameraTypes adds every class
 * under a "Host." name together with its base. Nothing here computes a shot or moves a camera.
 */
#include "host/motion/virtual_camera.h"

#include "host/base/type.h"

namespace host {

void VirtualCamera::Describe(Type<VirtualCamera>& type) {
  // Both names lead to the same member, so there is one value to keep; it is 10 until something
  // sets it.
  type.Authored("priority", &VirtualCamera::priority);
  type.Field("Priority", &VirtualCamera::priority);
}

void NoiseStage::Describe(Type<NoiseStage>& type) {
  type.Authored("profile", &NoiseStage::profile);
  type.Authored("amplitudeGain", &NoiseStage::amplitude_gain);
  type.Authored("frequencyGain", &NoiseStage::frequency_gain);
  type.Field("Profile", &NoiseStage::profile);
  type.Field("AmplitudeGain", &NoiseStage::amplitude_gain);
  type.Field("FrequencyGain", &NoiseStage::frequency_gain);
}

// Waypoints have the authored name alone, without the capitalised second name that the other
// fields here get.
void CameraPath::Describe(Type<CameraPath>& type) { type.Authored("waypoints", &CameraPath::waypoints); }

void TrackedDolly::Describe(Type<TrackedDolly>& type) {
  type.Authored("path", &TrackedDolly::path);
  type.Field("Path", &TrackedDolly::path);
}

void StateDrivenCamera::Describe(Type<StateDrivenCamera>& type) {
  type.Authored("blendStyle", &StateDrivenCamera::blend_style);
  type.Authored("blendSeconds", &StateDrivenCamera::blend_seconds);
  type.Field("BlendStyle", &StateDrivenCamera::blend_style);
  type.Field("BlendSeconds", &StateDrivenCamera::blend_seconds);
}

void RegisterVirtualCameraTypes(TypeRegistry& types) {
  // Each name is tied to its enumerator and not to a position, so reordering the enum leaves the
  // names right. A new style needs its own entry here.
  types.AddEnum<BlendStyle>("Host.BlendStyle", {{"Cut", BlendStyle::Cut},
                                                {"EaseInOut", BlendStyle::EaseInOut},
                                                {"EaseIn", BlendStyle::EaseIn},
                                                {"EaseOut", BlendStyle::EaseOut},
                                                {"Linear", BlendStyle::Linear}});
  types.Add<VirtualCamera, Component>("Host.VirtualCamera");
  types.Add<NoiseProfile, Asset>("Host.NoiseProfile");
  types.Add<NoiseStage, Component>("Host.NoiseStage");
  types.Add<CameraPath, Component>("Host.CameraPath");
  types.Add<TrackedDolly, Component>("Host.TrackedDolly");
  types.Add<PostProcessExtension, Component>("Host.PostProcessExtension");
  types.Add<StateDrivenCamera, Component>("Host.StateDrivenCamera");
}

}  // namespace host
