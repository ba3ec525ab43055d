/*
 * Plays touches and typing by spreading PlayerInput calls over frames. Tap and Drag wait for a
 * name to show, look the object up again and hand a screen point to TapAt or DragFrom; Type builds
 * on Tap. FindShowing and TouchPoint both rest on VisibleArea, so what counts as showing and where
 * it is touched agree. Nothing is kept between calls.
 */
#include "host/gui/scripted_player.h"

#include "host/gui/canvas_group.h"
#include "host/gui/event_system.h"

namespace host {
namespace {

constexpr int kDragSteps = 10;
// Lets the speed that ScrollView tracks die away. At 60 frames a second it keeps 5/6 per still
// frame, so after 40 frames 1000 units a second is down to about 0.7, below its stopping speed.
constexpr int kRestingFrames = 40;

/// What is on the screen of the object, which is a point unless it is a rectangle on a canvas.
std::optional<Rect> VisibleArea(const SceneObject& object) {
  const Rect screen = Rect::FromCorners({}, ScreenSize());
  Transform& transform = object.GetTransform();
  const Canvas* const canvas = object.GetComponentInParent<Canvas>();
  const Camera* const camera = canvas ? canvas->GetCamera() : Camera::Main();
  // A canvas may have no camera and still show, while an object outside a canvas needs the main
  // one.
  if (canvas ? !canvas->IsShown() : !camera) return std::nullopt;
  if (camera && camera->WorldToViewportPoint(transform.Position()).z < 0) return std::nullopt;

  const RectTransform* const rect = RectTransform::Of(&transform);
  const Vector2 point = WorldToScreen(transform.Position(), camera);
  const Rect area = rect ? rect->ScreenBounds(camera) : Rect::FromCorners(point, point);
  // The comparisons are strict, so a rectangle that merely touches the screen's edge is out, while
  // a single point inside the screen counts although its area is empty.
  const bool overlaps =
      glm::all(glm::lessThan(area.Min(), screen.Max())) && glm::all(glm::greaterThan(area.Max(), screen.Min()));
  return overlaps ? std::optional(Intersection(area, screen)) : std::nullopt;
}

bool IsShowing(const SceneObject& object) {
  const Vector3 scale = object.GetTransform().WorldScale();
  return scale.x != 0 && scale.y != 0 && CanvasGroup::AlphaAt(&object.GetTransform()) > 0 && VisibleArea(object);
}

bool IsReachable(const SceneObject& object) {
  const std::vector<GraphicHit> hits = EventSystem::RaycastAll(ScriptedPlayer::TouchPoint(object));
  return !hits.empty() && hits.front().object->GetTransform().IsBelow(object.GetTransform());
}

}  // namespace

SceneObject* ScriptedPlayer::FindShowing(std::string_view name) {
  // The first covered match is a fallback: a later object of the same name that is in reach still
  // wins.
  SceneObject* covered = nullptr;
  for (Transform* transform : SceneObject::FindComponents<Transform>()) {
    SceneObject& object = transform->Owner();
    if (object.Name() != name || !IsShowing(object)) continue;
    if (IsReachable(object)) return &object;
    if (!covered) covered = &object;
  }
  return covered;
}

Vector2 ScriptedPlayer::TouchPoint(const SceneObject& object) { return VisibleArea(object).value_or(Rect()).Center(); }

// A miss sets the count back to 0, so seen, gone, seen, seen ends at the fourth check. There is no
// time limit. The name is held by value because it must last across the yields.
Routine ScriptedPlayer::Wait(std::string name) {
  // Seen in two frames running, by when a layout that is new has put it in its place.
  for (int sightings = FindShowing(name) ? 1 : 0; sightings < 2; sightings = FindShowing(name) ? sightings + 1 : 0) {
    co_yield NextFrame{};
  }
}

Routine ScriptedPlayer::Tap(std::string name) {
  co_yield Wait(name);
  co_yield TapAt(TouchPoint(*FindShowing(name)));
}

Routine ScriptedPlayer::Drag(std::string name, Vector2 distance) {
  co_yield Wait(name);
  co_yield DragFrom(TouchPoint(*FindShowing(name)), distance);
}

Routine ScriptedPlayer::Type(std::string name, std::string text) {
  co_yield Tap(name);
  PlayerInput::TypeText(text);
  // Enter comes a frame after the text, so the two are not received together.
  co_yield NextFrame{};
  PlayerInput::PressKey(Key::Enter);
  co_yield NextFrame{};
}

Routine ScriptedPlayer::TapAt(Vector2 point) {
  PlayerInput::Press(point);
  co_yield NextFrame{};
  PlayerInput::Release(point);
  co_yield NextFrame{};
}

Routine ScriptedPlayer::DragFrom(Vector2 point, Vector2 distance) {
  PlayerInput::Press(point);
  for (int step = 1; step <= kDragSteps; ++step) {
    // The frame passes before the move, so the press is received first. A distance of 50 goes in
    // steps of 5, and the tenth lands exactly on the end.
    co_yield NextFrame{};
    PlayerInput::Move(point + distance * (static_cast<float>(step) / kDragSteps));
  }
  for (int frame = 0; frame < kRestingFrames; ++frame) co_yield NextFrame{};
  PlayerInput::Release(point + distance);
  co_yield NextFrame{};
}

}  // namespace host
