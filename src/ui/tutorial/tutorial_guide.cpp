/*
 * Draws a dimming mask with a hole, lets touches through there and hands clicks on to the control
 * beneath. Each frame, or at once in SetTarget, the mask lays its point over the target and takes
 * the hole from the point's bounds, or from the target's when it has no point. A click on the
 * point is moved to the screen position of the point's pivot and sent to the first other object
 * found there. A separate filter opens a graphic over one image.
 */
#include "ui/tutorial/tutorial_guide.h"

#include "host/base/type.h"
#include "host/gui/event_system.h"
#include "ui/common/ui_util.h"

namespace {

constexpr std::string_view kIgnoredTag = "TutorialGuideIgnore";

/// Clockwise from the top left.
void AddCorners(host::UIMesh& mesh, const host::Rect& rect, const host::Color& color) {
  const host::Vector2 min = rect.Min(), max = rect.Max();
  for (const host::Vector2& corner : {{min.x, max.y}, max, {max.x, min.y}, min}) mesh.AddVertex(corner, color);
}

/// Its pivot, moved just inside where it lies on an edge: a touch there could miss the target.
host::Vector3 AimOf(host::Transform& point) {
  constexpr float kInset = 0.5f;
  const auto* const rect = host::RectTransform::Of(&point);
  if (!rect) return point.Position();
  // The local origin is the pivot. On the left edge of a rectangle that runs from 0 to 100, it
  // moves to 0.5.
  const host::Vector2 min = rect->LocalRect().Min() + kInset, max = rect->LocalRect().Max() - kInset;
  return point.TransformPoint({glm::min(glm::max(host::Vector2(), min), max), 0});
}

}  // namespace

void TutorialGuideMask::Describe(host::Type<TutorialGuideMask>& type) {
  type.Authored("_target", &TutorialGuideMask::_target);
  type.Authored("_point", &TutorialGuideMask::_point);
  type.Field("Target", &TutorialGuideMask::_target);
  type.Method("SetTarget", &TutorialGuideMask::SetTarget);
  type.Method("SetPointCanExecute", &TutorialGuideMask::SetPointCanExecute);
  type.Method("SetPointIsRaycastTarget", &TutorialGuideMask::SetPointIsRaycastTarget);
}

void TutorialGuideMask::SetTarget(host::Ref<host::RectTransform> target) {
  _target = std::move(target);
  _RefreshView();
}

void TutorialGuideMask::SetPointCanExecute(bool canExecute) {
  if (auto* point = _point ? _point->Owner().GetComponent<TutorialGuidePoint>() : nullptr)
    point->SetCanExecute(canExecute);
}

void TutorialGuideMask::SetPointIsRaycastTarget(bool isRaycastTarget) {
  if (auto* image = _point ? _point->Owner().GetComponent<host::Image>() : nullptr)
    image->SetRaycastTarget(isRaycastTarget);
}

bool TutorialGuideMask::AcceptsHit(host::Vector2 screen, const host::Camera* camera) const {
  // True keeps the touch. The target itself is tested, not the drawn hole, and without a target
  // nothing is let through.
  return !_target || !_target->ContainsScreenPoint(screen, camera);
}

void TutorialGuideMask::PopulateMesh(host::UIMesh& mesh) {
  constexpr int kCorners = 4;
  if (_hole == host::Rect()) return Graphic::PopulateMesh(mesh);
  // Vertices 0 to 3 are the outer corners and 4 to 7 the hole's, in the same order.
  AddCorners(mesh, LocalRect(), GetColor());
  AddCorners(mesh, _hole, GetColor());
  for (int corner = 0; corner < kCorners; ++corner) {
    const int next = (corner + 1) % kCorners;
    // Two triangles fill the side between one corner and the next: for corner 0 they are 4, 0, 1
    // and 4, 1, 5.
    mesh.AddTriangle(kCorners + corner, corner, next);
    mesh.AddTriangle(kCorners + corner, next, kCorners + next);
  }
}

void TutorialGuideMask::_RefreshView() {
  // The point goes first, since the hole is measured from it.
  if (_point) _SetPointView();
  ChangeLook(_hole, _target ? (_point ? _point : _target)->BoundsIn(GetTransform()) : host::Rect());
}

void TutorialGuideMask::_SetPointView() {
  // Without a target the point shrinks to zero size, so that it does not lie in the way of
  // touches.
  _point->SetSize(_target ? _target->Size() : host::Vector2());
  if (!_target) return;
  // A position says where the pivot lies, so both have to match for the two rectangles to
  // coincide.
  _point->SetPivot(_target->Pivot());
  _point->SetLocalRotation(_target->LocalRotation());
  _point->SetPosition(_target->Position());
}

void TutorialGuidePoint::Describe(host::Type<TutorialGuidePoint>& type) {
  type.Authored("_canExecute", &TutorialGuidePoint::_canExecute);
  type.Field("CanExecute", &TutorialGuidePoint::_canExecute);
}

void TutorialGuidePoint::OnPointerClick(host::PointerEvent& event) {
  event.position = host::WorldToScreen(AimOf(GetTransform()), UiCameraFor(*this));
  // Two points over one another must not hand a click back and forth.
  if (!_canExecute || _passing) return;
  for (const auto& hit : host::EventSystem::RaycastAll(event.position)) {
    // The object that was hit is passed over, and so is the point itself, or the click would come
    // straight back.
    if (hit.object == event.hit || hit.object == &Owner() || hit.object->Tag() == kIgnoredTag) continue;
    host::Log::Info("{}", hit.object->Name());
    _passing = true;
    host::EventSystem::Send(hit.object.Get(), host::UIEventKind::PointerClick, event);
    _passing = false;
    return;
  }
}

void GuidanceEventPenetrate::Describe(host::Type<GuidanceEventPenetrate>& type) {
  type.Authored("_targetImage", &GuidanceEventPenetrate::_targetImage);
}

bool GuidanceEventPenetrate::AcceptsHit(host::Vector2 screen, const host::Camera* camera) const {
  return !_targetImage || !_targetImage->GetRect().ContainsScreenPoint(screen, camera);
}
