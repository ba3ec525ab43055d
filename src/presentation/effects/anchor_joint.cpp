/*
 * Computes where an effect sits. A joint entry combines a live transform with authored offsets,
 * and a custom transform turns that entry into a matrix, optionally taking the rotation from a
 * second joint. Nothing is cached: each call reads the transforms again, so a caller that asks
 * every frame follows the moving joint.
 */
#include "presentation/effects/anchor_joint.h"

#include "host/base/type.h"

namespace Zyl {
namespace {

using host::Quaternion;
using host::Vector3;

Quaternion Constrained(Quaternion rotation, RotationConstraints zeroed) {
  // Without constraints the rotation is returned untouched, which avoids a needless trip through
  // Euler angles.
  if (zeroed == RotationConstraints::None) return rotation;
  Vector3 angles = host::ToEuler(rotation);
  // With X and Z set (1 | 4 = 5), angles of (10, 20, 30) become (0, 20, 0).
  if (RotationConstraintsExtensions::Contains(zeroed, RotationConstraints::X)) angles.x = 0;
  if (RotationConstraintsExtensions::Contains(zeroed, RotationConstraints::Y)) angles.y = 0;
  if (RotationConstraintsExtensions::Contains(zeroed, RotationConstraints::Z)) angles.z = 0;
  return host::FromEuler(angles);
}

}  // namespace

void AnchorJointImpl::Describe(host::Type<AnchorJointImpl>& type) {
  type.Authored("_anchor", &AnchorJointImpl::_anchor);
  type.Authored("_joint", &AnchorJointImpl::_joint);
  type.Authored("_freezeRotation", &AnchorJointImpl::_freezeRotation);
  type.Authored("_position", &AnchorJointImpl::_position);
  type.Authored("_rotation", &AnchorJointImpl::_rotation);
  type.Authored("_scale", &AnchorJointImpl::_scale);

  type.Property("Anchor", &AnchorJointImpl::Anchor);
  type.Property("Joint", &AnchorJointImpl::Joint);
  type.Property("Position", &AnchorJointImpl::Position);
  type.Property("Rotation", &AnchorJointImpl::Rotation);
  type.Property("Scale", &AnchorJointImpl::Scale);
}

Vector3 AnchorJointImpl::Position() const { return _joint ? _joint->TransformPoint(_position) : Vector3(); }

Quaternion AnchorJointImpl::Rotation() const {
  // Only the joint's rotation is constrained. The authored rotation is applied afterwards, so it
  // may still turn about a frozen axis.
  return _joint ? Constrained(_joint->Rotation(), _freezeRotation) * _rotation : Quaternion();
}

Vector3 AnchorJointImpl::Scale() const { return _joint ? _joint->LocalScale() * _scale : Vector3(1); }

void CustomTransform::Describe(host::Type<CustomTransform>& type) {
  type.Authored("_enableCustomTransform", &CustomTransform::_enableCustomTransform);
  type.Authored("_orientationAnchor", &CustomTransform::_orientationAnchor);
  type.Authored("_ignoreRotation", &CustomTransform::_ignoreRotation);
  type.Authored("_rotationOffset", &CustomTransform::_rotationOffset);
  type.Authored("_positionOffset", &CustomTransform::_positionOffset);
  type.Authored("AnchorRotationOverride", &CustomTransform::AnchorRotationOverride);
}

host::Matrix4 CustomTransform::GetCustomTransformation(const AnchorJointImpl& origin) const {
  if (!_enableCustomTransform) return host::TRS(origin.Position(), origin.Rotation(), origin.Scale());
  // The override replaces the rotation alone; position and scale stay with the origin. An override
  // whose joint is gone gives the neutral rotation, not the origin's.
  const Quaternion rotation = (AnchorRotationOverride ? *AnchorRotationOverride : origin).Rotation();
  // The offsets are on the right, so they act in the anchor's own frame: they turn with it and
  // grow with its scale. At a scale of 2, an offset of 1 moves the effect by 2.
  return host::TRS(origin.Position(), Constrained(rotation, _ignoreRotation), origin.Scale()) *
         host::TRS(_positionOffset, _rotationOffset, Vector3(1));
}

}  // namespace Zyl
