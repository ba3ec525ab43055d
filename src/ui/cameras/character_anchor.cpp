/*
 * Converts between a model's place in the world and its place in a camera's view. SetModelPosture
 * turns the four authored values into a position and rotation, and InverseConVert solves the
 * position equations the other way. Both begin with ModelHeight, which checks the camera and the
 * mesh, so ViewHeight and UprightTowardsCamera use modelCamera without a check and must not be
 * called before it.
 */
#include "ui/cameras/character_anchor.h"

#include "host/base/log.h"
#include "host/base/type.h"
#include "host/graphics/skinned_mesh_renderer.h"
#include "host/scene/scene_object.h"

namespace {

constexpr float kHalfTurn = 180;
/// In degrees: closer than this to upright counts as upright.
constexpr float kUprightTolerance = 0.01f;

// Not by the arc cosine, which has no precision left near zero.
float DegreesBetween(host::Quaternion a, host::Quaternion b) {
  // The vector part's length is the sine of half the angle, and w its cosine. A quaternion and its
  // negative are the same rotation, so the sign of w is dropped and the result stays between 0 and
  // 180.
  const host::Quaternion turn = glm::conjugate(a) * b;
  return glm::degrees(2 * std::atan2(glm::length(host::Vector3(turn.x, turn.y, turn.z)), std::abs(turn.w)));
}

}  // namespace

void CharacterAnchor::Describe(host::Type<CharacterAnchor>& type) {
  using Self = CharacterAnchor;
  type.Authored("modelCamera", &Self::modelCamera);
  type.Authored("x", &Self::x);
  type.Authored("y", &Self::y);
  type.Authored("heightFill", &Self::heightFill);
  type.Authored("modelRotAngle", &Self::modelRotAngle);
  type.Field("X", &Self::x);
  type.Field("Y", &Self::y);
  type.Field("HeightFill", &Self::heightFill);
  type.Field("ModelRotAngle", &Self::modelRotAngle);
  type.Method("SetModelCamera", &Self::SetModelCamera);
  type.Method("SetModelPosture", &Self::SetModelPosture);
  type.Method("InverseConVert", &Self::InverseConVert);
}

void CharacterAnchor::SetModelCamera(host::Camera* cam) {
  if (!cam) return host::Log::Error("ModelCamera can't be null");
  modelCamera = cam;
  SetModelPosture();
}

void CharacterAnchor::SetModelPosture() {
  const std::optional<float> height = ModelHeight();
  if (!height) return;
  if (heightFill == 0) return host::Log::Error("The model '{}' cannot fill none of the view", Name());

  const host::Transform& camera = modelCamera->GetTransform();
  host::Transform& model = GetTransform();
  // An offset in camera space, for a scale of 1. With a 60 degree field of view, a height of 2 and
  // a heightFill of 0.8, the factor is 2.5 and the distance 0.866 * 2.5 = 2.165. The view is 2.5
  // high there, so the model fills 0.8 of it, and a y of 0 gives -1.25, the bottom edge.
  const host::Vector3 offset =
      host::Vector3(modelCamera->Aspect() * (x - 0.5f), y - 0.5f, 1 / ViewHeight()) * (*height / heightFill);
  // The position must be set before the rotation, because UprightTowardsCamera measures from where
  // the model stands.
  model.SetPosition(camera.Position() + camera.Rotation() * (offset * model.WorldScale()));
  model.SetRotation(modelRotAngle == 0 ? UprightTowardsCamera()
                                       : camera.Rotation() * host::AngleAxis(kHalfTurn - modelRotAngle, host::kUp));
}

void CharacterAnchor::InverseConVert() {
  const std::optional<float> height = ModelHeight();
  if (!height) return;
  const host::Transform& camera = modelCamera->GetTransform();
  const host::Transform& model = GetTransform();
  const host::Vector3 offset =
      glm::conjugate(camera.Rotation()) * (model.Position() - camera.Position()) / model.WorldScale();
  // The height of the view at the model's distance: 2.165 * 1.1547 = 2.5 in the example of
  // SetModelPosture, which gives back a heightFill of 2 / 2.5 = 0.8. Zero, infinity and NaN are
  // turned away before any of the four values is written.
  const float viewHeight = offset.z * ViewHeight();
  if (!std::isnormal(viewHeight))
    return host::Log::Error("The model '{}' stands at no distance from its camera", Name());

  y = offset.y / viewHeight + 0.5f;
  heightFill = *height / viewHeight;
  x = offset.x / (viewHeight * modelCamera->Aspect()) + 0.5f;
  const bool upright = DegreesBetween(UprightTowardsCamera(), model.Rotation()) < kUprightTolerance;
  modelRotAngle = upright ? 0 : DegreesBetween(camera.Rotation(), model.Rotation()) - kHalfTurn;
}

std::optional<float> CharacterAnchor::ModelHeight() const {
  const auto* renderer = Owner().GetComponentInChildren<host::SkinnedMeshRenderer>();
  if (!modelCamera) {
    host::Log::Error("RenderCamera is null!");
  } else if (!renderer || !renderer->SharedMesh()) {
    host::Log::Error("The model '{}' has no skinned mesh", Name());
  } else {
    return renderer->SharedMesh()->bounds.Size().y;
  }
  return std::nullopt;
}

float CharacterAnchor::ViewHeight() const { return 2 * std::tan(glm::radians(modelCamera->FieldOfView()) / 2); }

host::Quaternion CharacterAnchor::UprightTowardsCamera() const {
  const host::Vector3 towards = modelCamera->GetTransform().Position() - GetTransform().Position();
  const host::Vector3 up = GetTransform().Up();
  // Taking out the part along the model's up axis keeps a higher or lower camera from tipping the
  // direction: (0, 3, 4) with up (0, 1, 0) becomes (0, 0, 4).
  return host::LookRotation(towards - up * glm::dot(towards, up));
}
