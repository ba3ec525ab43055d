/*
 * Projects points between the world, a camera's view and the screen, and keeps track of which
 * cameras run. Enabling and disabling a camera edits a list shared through the world, from which
 * `Main`, `Current` and `All` choose. The projections rest on `ViewSizeAt`, which covers both
 * orthographic and perspective views, and on the z axis pointing forward.
 */
#include "host/graphics/camera.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "host/base/type.h"
#include "host/base/world.h"
#include "host/device/screen.h"
#include "host/scene/scene_object.h"

namespace host {
namespace {

struct Cameras {
  // In the order of enabling. `OnDisable` takes a camera out again, so the plain pointers stand
  // for enabled cameras.
  std::vector<Camera*> running;
  Ref<Camera> drawing;
};

}  // namespace

void Camera::Describe(Type<Camera>& type) {
  type.Authored("clear", &Camera::clear_mode_);
  type.Authored("background", &Camera::background_);
  type.Authored("depth", &Camera::depth_);
  type.Authored("cullingMask", &Camera::culling_mask_);
  type.Authored("orthographic", &Camera::orthographic_);
  type.Authored("orthographicSize", &Camera::orthographic_size_);
  type.Authored("fieldOfView", &Camera::field_of_view_);
  type.Authored("nearClip", &Camera::near_clip_);
  type.Authored("farClip", &Camera::far_clip_);

  type.StaticProperty("Main", &Main);
  type.Field("ClearMode", &Camera::clear_mode_);
  type.Field("Background", &Camera::background_);
  type.Field("Depth", &Camera::depth_);
  type.Field("CullingMask", &Camera::culling_mask_);
  type.Field("IsOrthographic", &Camera::orthographic_);
  type.Field("OrthographicSize", &Camera::orthographic_size_);
  type.Field("FieldOfView", &Camera::field_of_view_);
  type.Field("NearClip", &Camera::near_clip_);
  type.Field("FarClip", &Camera::far_clip_);
  type.Property("Aspect", &Camera::Aspect);
  type.Method("WorldToViewportPoint", &Camera::WorldToViewportPoint);
  type.Method("ViewportToWorldPoint", &Camera::ViewportToWorldPoint);
  type.Method("WorldToScreenPoint", &Camera::WorldToScreenPoint);
  type.Method("ScreenToWorldPoint", &Camera::ScreenToWorldPoint);
  type.Method("ScreenPointToRay", &Camera::ScreenPointToRay);
}

Camera* Camera::Main() {
  for (Camera* camera : World::Get<Cameras>().running) {
    if (camera->Owner().Tag() == kMainTag) return camera;
  }
  return nullptr;
}

Camera* Camera::Current() {
  const Cameras& cameras = World::Get<Cameras>();
  if (cameras.drawing) return cameras.drawing.Get();
  if (Camera* const main = Main()) return main;
  // With no main camera, the one enabled last is taken.
  return cameras.running.empty() ? nullptr : cameras.running.back();
}

std::vector<Ref<Camera>> Camera::All() {
  const std::vector<Camera*>& running = World::Get<Cameras>().running;
  std::vector<Ref<Camera>> cameras(running.begin(), running.end());
  // Stable, so cameras of equal depth draw in the order of enabling: depths 1, 0, 1 give the
  // second, the first, the third. It sorts a copy and leaves the shared list alone.
  std::ranges::stable_sort(cameras, {}, [](const Ref<Camera>& camera) { return camera->depth_; });
  return cameras;
}

float Camera::Aspect() const { return ScreenSize().x / ScreenSize().y; }

Vector2 Camera::ViewSizeAt(float distance) const {
  // An orthographic size of 5 gives a height of 10 at any distance. A field of view of 60 degrees
  // gives 2 * 10 * tan(30°), about 11.5, at distance 10; the height is 0 at the lens and negative
  // behind it.
  const float height = 2 * (orthographic_ ? orthographic_size_ : distance * std::tan(glm::radians(field_of_view_) / 2));
  return {height * Aspect(), height};
}

Matrix4 Camera::WorldToView() const {
  // The conjugate of a unit quaternion is its inverse. Position is negated and turned by it as
  // well, so a point p ends up as back * (p - position).
  const Quaternion back = glm::conjugate(GetTransform().Rotation());
  return TRS(back * -GetTransform().Position(), back, Vector3(1));
}

Matrix4 Camera::WorldToClip() const {
  // A frustum is given by its edges on the near plane, so the size is taken there; for an
  // orthographic view the distance makes no difference.
  const Vector2 half = ViewSizeAt(near_clip_) / 2.0f;
  // Left-handed, with z growing forward, and depths that run from -1 to 1.
  const auto project = orthographic_ ? &glm::orthoLH_NO<float> : &glm::frustumLH_NO<float>;
  return project(-half.x, half.x, -half.y, half.y, near_clip_, far_clip_) * WorldToView();
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
  const Vector3 view = MultiplyPoint(WorldToView(), world);
  // Behind a perspective camera the size is negative, which mirrors the point, so callers must
  // look at the sign of z.
  const Vector2 size = ViewSizeAt(view.z);
  // A point level with the lens has no place in the view.
  return {size.y == 0 ? Vector2() : Vector2(view) / size + 0.5f, view.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
  // Undoes `WorldToViewportPoint`. With a z of 0 a perspective view has no size, and each viewport
  // point gives the camera's own position.
  const Vector3 view((Vector2(viewport) - 0.5f) * ViewSizeAt(viewport.z), viewport.z);
  return GetTransform().Position() + GetTransform().Rotation() * view;
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
  // The factor of 1 keeps z a distance: on a 1280x720 screen, (0.5, 0.5, 7) becomes (640, 360, 7).
  return WorldToViewportPoint(world) * Vector3(ScreenSize(), 1);
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
  return ViewportToWorldPoint(screen / Vector3(ScreenSize(), 1));
}

Ray Camera::ScreenPointToRay(Vector2 screen) const {
  // The sideways offset for each unit forward, hence the size at distance 1. At the top edge with
  // 60 degrees it is 0.5 * 1.155, about 0.577. Orthographic rays run parallel, so theirs is zero.
  const Vector2 slope = orthographic_ ? Vector2() : (screen / ScreenSize() - 0.5f) * ViewSizeAt(1);
  return {ScreenToWorldPoint({screen, near_clip_}), GetTransform().Rotation() * Normalized({slope, 1})};
}

void Camera::SetDrawing(Camera* camera) { World::Get<Cameras>().drawing = camera; }

void Camera::OnEnable() { World::Get<Cameras>().running.push_back(this); }

void Camera::OnDisable() { std::erase(World::Get<Cameras>().running, this); }

// Given as floats, so that `Aspect` makes 1280 / 720 about 1.78 and not 1.
Vector2 ScreenSize() { return Vector2(Screen::Width(), Screen::Height()); }

}  // namespace host
