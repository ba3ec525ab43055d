/*
 * Closes a circle of light in on a target. SetTarget measures the target and the canvas in the
 * canvas's units and writes the circle to the image's material; Update then eases the current
 * radius toward the target's, frame by frame. Until a target is set there is no material, and
 * Update does nothing.
 */
#include "ui/tutorial/circle_guidance_controller.h"

#include "host/base/game_time.h"
#include "host/base/smoothing.h"
#include "host/base/type.h"
#include "host/gui/image.h"

namespace {

constexpr std::string_view kCenterProperty = "_Center";
constexpr std::string_view kRadiusProperty = "_Slider";

}  // namespace

void CircleGuidanceController::Describe(host::Type<CircleGuidanceController>& type) {
  type.Authored("_target", &CircleGuidanceController::_target);
  type.Authored("_shrinkTime", &CircleGuidanceController::_shrinkTime);
  type.Field("Target", &CircleGuidanceController::_target);
  type.Method("SetTarget", &CircleGuidanceController::SetTarget);
}

void CircleGuidanceController::SetTarget(host::RectTransform& target) {
  const auto* const canvas = Owner().GetComponent<host::Canvas>();
  const auto* const image = Owner().GetComponent<host::Image>();
  if (!canvas || !image || !image->GetMaterial())
    throw std::logic_error("a spotlight needs a canvas, and an image with a material");
  // Target and material are set only after the check, so a throw leaves the former spotlight as it
  // was.
  _target = target;
  _material = image->GetMaterial();

  const auto corners = target.WorldCorners();
  // Half the diagonal, so that the circle reaches the corners: a target of 300 by 400 gives 250.
  _radius = glm::distance(WorldToCanvasPos(*canvas, corners[0]), WorldToCanvasPos(*canvas, corners[2])) / 2;
  const host::Vector2 center =
      WorldToCanvasPos(*canvas, {(corners[0].x + corners[3].x) / 2, (corners[0].y + corners[1].y) / 2, 0});
  for (const host::Vector3& corner : canvas->GetRect().WorldCorners()) {
    // The farthest canvas corner decides, unless the present radius is larger still.
    _currentRadius = std::max(_currentRadius, glm::distance(WorldToCanvasPos(*canvas, corner), center));
  }
  _material->SetVector(kCenterProperty, {center, 0, 0});
  _material->SetFloat(kRadiusProperty, _currentRadius);
}

host::Vector2 CircleGuidanceController::WorldToCanvasPos(const host::Canvas& canvas, host::Vector3 world) {
  // An overlay canvas has its world positions in screen pixels, so the point serves as a screen
  // point. One that cannot be mapped becomes the origin.
  return canvas.GetRect().ScreenToLocal(world, canvas.Owner().GetComponent<host::Camera>()).value_or(host::Vector2());
}

void CircleGuidanceController::Update() {
  if (!_material) return;
  const float radius = host::SmoothDamp(_currentRadius, _radius, _shrinkVelocity, _shrinkTime, host::Time::DeltaTime());
  if (host::Change(_currentRadius, radius)) _material->SetFloat(kRadiusProperty, radius);
}
