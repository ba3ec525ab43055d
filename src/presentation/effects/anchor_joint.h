#pragma once

#include <memory>

#include "host/scene/transform.h"
#include "presentation/effects/anchors.h"

// Where an effect is placed. Both classes are written in place in whatever holds them, and are shared with the live
// effects that follow them. Main thread only.
namespace Zyl {

/// Flags: the Euler axes to set to zero.
enum class RotationConstraints { None = 0, X = 1, Y = 2, Z = 4 };

struct RotationConstraintsExtensions {
  static constexpr bool Contains(RotationConstraints flags, RotationConstraints value) {
    return SetActive(flags, value, true) == flags;
  }
  static constexpr RotationConstraints SetActive(RotationConstraints flags, RotationConstraints value, bool active) {
    const int bits = static_cast<int>(value);
    return static_cast<RotationConstraints>(active ? static_cast<int>(flags) | bits : static_cast<int>(flags) & ~bits);
  }
};

class AnchorJoint {
 public:
  virtual host::Vector3 Position() const = 0;
  virtual host::Quaternion Rotation() const = 0;
  virtual host::Vector3 Scale() const = 0;

 protected:
  ~AnchorJoint() = default;
};

/// Where an anchor sits on one owner. Without its joint it gives the neutral position, rotation and scale.
class AnchorJointImpl final : public host::Object, public AnchorJoint {
 public:
  static void Describe(host::Type<AnchorJointImpl>& type);

  AnchorJointImpl() = default;
  AnchorJointImpl(std::shared_ptr<AnchorObject> anchor, host::Ref<host::Transform> joint)
      : _anchor(std::move(anchor)), _joint(std::move(joint)) {}

  AnchorObject* Anchor() const { return _anchor.get(); }
  host::Transform* Joint() const { return _joint.Get(); }

  host::Vector3 Position() const override;
  host::Quaternion Rotation() const override;
  /// From the joint's local scale, not its scale in the world.
  host::Vector3 Scale() const override;

 private:
  std::shared_ptr<AnchorObject> _anchor;
  host::Ref<host::Transform> _joint;
  RotationConstraints _freezeRotation = RotationConstraints::None;
  host::Vector3 _position;
  host::Quaternion _rotation;
  host::Vector3 _scale{1};
};

/// How a spawn action shapes the placement that an anchor gives.
class CustomTransform final : public host::Object {
 public:
  static void Describe(host::Type<CustomTransform>& type);

  AnchorObject* OrientationAnchor() const { return _orientationAnchor.get(); }
  host::Matrix4 GetCustomTransformation(const AnchorJointImpl& origin) const;

  /// Gives the rotation in place of the origin. A spawn action overwrites it for every spawn, and so for all the
  /// effects that it has ever spawned.
  std::shared_ptr<AnchorJointImpl> AnchorRotationOverride;

 private:
  bool _enableCustomTransform = true;
  std::shared_ptr<AnchorObject> _orientationAnchor;
  RotationConstraints _ignoreRotation = RotationConstraints::None;
  host::Quaternion _rotationOffset;
  host::Vector3 _positionOffset;
};

}  // namespace Zyl
