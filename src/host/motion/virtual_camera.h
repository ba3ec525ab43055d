#pragma once

#include <memory>
#include <vector>

#include "host/base/asset.h"
#include "host/base/maths.h"
#include "host/scene/component.h"

// Virtual cameras describe shots. They are kept as state, and move no real camera. A camera's stages and extensions are
// the components beside it. Main thread only.
namespace host {

class VirtualCamera final : public Component {
 public:
  static void Describe(Type<VirtualCamera>& type);

  int priority = 10;
};

/// A named kind of camera noise.
class NoiseProfile final : public Asset {};

/// The stage that makes a virtual camera tremble.
class NoiseStage final : public Component {
 public:
  static void Describe(Type<NoiseStage>& type);

  std::shared_ptr<NoiseProfile> profile;
  float amplitude_gain = 1;
  float frequency_gain = 1;
};

class CameraPath final : public Component {
 public:
  static void Describe(Type<CameraPath>& type);

  /// In its object's own space.
  std::vector<Vector3> waypoints;
};

/// The stage that keeps a virtual camera on a path.
class TrackedDolly final : public Component {
 public:
  static void Describe(Type<TrackedDolly>& type);

  Ref<CameraPath> path;
};

/// The extension that gives a virtual camera's shot its own post-processing.
class PostProcessExtension final : public Component {};

enum class BlendStyle { Cut, EaseInOut, EaseIn, EaseOut, Linear };

/// Chooses among virtual cameras by the state of an animator.
class StateDrivenCamera final : public Component {
 public:
  static void Describe(Type<StateDrivenCamera>& type);

  /// How it goes from one to the next, unless told otherwise.
  BlendStyle blend_style = BlendStyle::EaseInOut;
  float blend_seconds = 0.5f;
};

void RegisterVirtualCameraTypes(TypeRegistry& types);

}  // namespace host
