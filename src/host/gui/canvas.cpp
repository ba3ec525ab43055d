/*
 * Fits trees of graphics to the screen or a camera, draws them, and finds those under a point.
 * Enabling puts a canvas in its world's list, which FitAll and RaycastAll go through, and shows it
 * on the display, which draws it. Drawing and hit testing share Walk, so they meet the graphics in
 * the same order and skip the same branches. Mode, camera and scale are taken from the root
 * canvas, whichever canvas is asked. A scaler only works out a factor and has its canvas fitted
 * again.
 */
#include "host/gui/canvas.h"

#include "host/base/type.h"
#include "host/base/world.h"
#include "host/gui/canvas_group.h"
#include "host/gui/event_system.h"
#include "host/gui/graphic.h"
#include "host/gui/rebuild_queue.h"

namespace host {
namespace {

/// The running ones, in the order of enabling.
struct Canvases {
  // Not owned: OnEnable adds a canvas and OnDisable erases it.
  std::vector<Canvas*> running;
};

}  // namespace

void Canvas::Describe(Type<Canvas>& type) {
  type.Authored("mode", &Canvas::mode_);
  type.Authored("camera", &Canvas::camera_);
  type.Authored("planeDistance", &Canvas::plane_distance_);
  type.Authored("sortingOrder", &Canvas::sorting_order_);
  type.Authored("overrideSorting", &Canvas::override_sorting_);

  type.Static("ForceUpdate", &RebuildQueue::Flush);
  // Mode and Camera go through setters that fit the canvas at once. A new PlaneDistance moves it
  // only at the next Fit.
  type.Property("Mode", &Canvas::Mode, &Canvas::SetMode);
  type.Property("Camera", &Canvas::GetCamera, &Canvas::SetCamera);
  type.Field("PlaneDistance", &Canvas::plane_distance_);
  type.Field("SortingOrder", &Canvas::sorting_order_);
  type.Field("OverrideSorting", &Canvas::override_sorting_);
  type.Property("ScaleFactor", &Canvas::ScaleFactor);
}

std::vector<GraphicHit> Canvas::RaycastAll(Vector2 screen) {
  // A separate list, so that sorting leaves the order of enabling intact. The stable sort falls
  // back on that order for ties, which puts the canvas enabled later in front.
  std::vector<Ref<Canvas>> back_to_front;
  for (Canvas* canvas : World::Get<Canvases>().running) {
    if (canvas->SortsItself()) back_to_front.emplace_back(canvas);
  }
  std::ranges::stable_sort(back_to_front, {}, [](const Ref<Canvas>& canvas) {
    const Camera* const camera = canvas->GetCamera();
    // False sorts before true, so canvases with a camera lie behind those without. Distance is
    // negated to put the farther one first: 20 and 5 become -20 and -5.
    return std::tuple(!camera, camera ? camera->Depth() : 0, canvas->sorting_order_, -canvas->DistanceFrom(camera));
  });

  std::vector<GraphicHit> hits;
  for (const Ref<Canvas>& canvas : back_to_front) {
    Camera* const camera = canvas->GetCamera();
    // A world canvas also has no camera when there is no main one, so a null camera alone does not
    // prove an overlay.
    const bool seen = camera ? camera->IsActiveAndEnabled() : canvas->Mode() == CanvasMode::Overlay;
    if (!seen) continue;
    // The paint is ignored, so a faded graphic is still tested and IsHit alone decides.
    canvas->Walk(canvas->GetTransform(), camera, {}, [&](Graphic& graphic, const Paint&) {
      if (graphic.IsHit(screen, camera)) hits.push_back({graphic.Owner(), camera});
    });
  }
  // Walk meets parents before children and later siblings last, the order of painting; reversed,
  // it starts with the front-most.
  std::ranges::reverse(hits);
  return hits;
}

void Canvas::FitAll() {
  const std::vector<Canvas*>& running = World::Get<Canvases>().running;
  // By index, with the size read each time, so the loop stays valid should a Fit lead to another
  // canvas being enabled and the list growing.
  for (std::size_t i = 0; i < running.size(); ++i) running[i]->Fit();
}

const Canvas& Canvas::Root() const {
  const Canvas* const parent = ParentCanvas();
  return parent ? parent->Root() : *this;
}

CanvasMode Canvas::Mode() const {
  const Canvas& root = Root();
  if (root.mode_ == CanvasMode::World) return CanvasMode::World;
  return root.mode_ == CanvasMode::Camera && root.camera_ ? CanvasMode::Camera : CanvasMode::Overlay;
}

void Canvas::SetMode(CanvasMode mode) {
  mode_ = mode;
  Fit();
}

Camera* Canvas::GetCamera() const {
  if (Mode() == CanvasMode::Overlay) return nullptr;
  // May be null for a world canvas too, when it has no camera and there is no main one.
  return Root().camera_ ? Root().camera_.Get() : Camera::Main();
}

void Canvas::SetCamera(Camera* camera) {
  camera_ = camera;
  Fit();
}

float Canvas::ScaleFactor() const {
  const auto* const scaler = Root().Owner().GetComponent<CanvasScaler>();
  // A scaler counts only on the root's own object. A world canvas stays at 1, as its transform
  // alone sets its size.
  return scaler && scaler->Enabled() && Mode() != CanvasMode::World ? scaler->ScaleFactor() : 1;
}

// A canvas with its own sorting is skipped by the Walk of those above it, so it has to ask upwards
// itself whether one of them is disabled.
bool Canvas::IsShown() const {
  const Canvas* const parent = ParentCanvas();
  return IsActiveAndEnabled() && (!parent || parent->IsShown());
}

void Canvas::Fit() {
  RectTransform* const rect = FindRect();
  if (!rect || !IsActiveAndEnabled() || ParentCanvas() || Mode() == CanvasMode::World) return;
  // On a screen of 1280 x 720 a factor of 2 gives 640 x 360 units, which Place scales by 2 to
  // cover the screen again. The factor is always positive, so the division holds.
  const float factor = ScaleFactor();
  const Vector2 size = ScreenSize() / factor;
  // Place is given the centre of the view, so the pivot must be the centre too.
  if (rect->Pivot() != Vector2(0.5f)) rect->SetPivot(Vector2(0.5f));
  if (rect->Size() != size) rect->SetSize(size);
  if (const Camera* camera = GetCamera()) {
    // The scale makes the canvas fill the view's height at that distance: a view 10 high over 1080
    // units gives about 0.0093.
    Place(camera->ViewportToWorldPoint({0.5f, 0.5f, plane_distance_}), camera->GetTransform().Rotation(),
          camera->ViewSizeAt(plane_distance_).y / size.y);
  } else {
    Place({ScreenSize() / 2.0f, 0}, {}, factor);
  }
}

void Canvas::OnEnable() {
  World::Get<Canvases>().running.push_back(this);
  Display::Show(*this);
  // Both start their work when they are made.
  EventSystem::Current();
  RebuildQueue::Current();
  Fit();
}

void Canvas::OnDisable() {
  std::erase(World::Get<Canvases>().running, this);
  Display::Hide(*this);
}

void Canvas::Draw(DrawList& list) {
  const Camera* const camera = list.GetCamera();
  const bool in_world = Mode() == CanvasMode::World;
  // Without its own sorting a canvas is drawn by the Walk of one above it, and drawing here would
  // paint it twice. A world canvas is drawn for each camera that sees its layer, the others only
  // for their own; an overlay matches the list whose camera is null.
  if (!SortsItself() || !(in_world ? list.Sees(Owner().Layer()) : camera == GetCamera())) return;
  list.SetOrder({.order = sorting_order_, .distance = DistanceFrom(camera)});
  // Starts from the parent because Walk applies the group on this object itself. Starting here
  // would count an alpha of 0.5 twice and give 0.25.
  const Paint paint{.tint = {1, 1, 1, CanvasGroup::AlphaAt(GetTransform().Parent())}, .snap = !in_world};
  Walk(GetTransform(), camera, paint, [&](Graphic& graphic, const Paint& inherited) {
    if (inherited.tint.a > 0) graphic.DrawOnCanvas(list, inherited);
  });
}

const Canvas* Canvas::ParentCanvas() const {
  // The search begins at the parent's object, so a canvas does not find itself.
  const Transform* const parent = GetTransform().Parent();
  return parent ? parent->Owner().GetComponentInParent<Canvas>() : nullptr;
}

float Canvas::DistanceFrom(const Camera* camera) const {
  if (!camera) return 0;
  // Canvases under one camera-mode root share its plane distance, which leaves their sorting order
  // to decide between them.
  return Mode() == CanvasMode::Camera ? Root().plane_distance_
                                      : camera->WorldToViewportPoint(GetTransform().Position()).z;
}

// Only what differs is set, so that a still canvas leaves the matrices below it alone.
void Canvas::Place(Vector3 position, Quaternion rotation, float scale) {
  Transform& transform = GetTransform();
  Vector3 scales(scale);
  // The arguments are in world space and become local to the parent here. Under a parent scaled by
  // 2, a wanted scale of 1 is set as 0.5; a parent flattened to 0 is left out, as dividing by it
  // gives no finite scale.
  if (const Transform* parent = transform.Parent()) {
    position = parent->InverseTransformPoint(position);
    rotation = glm::conjugate(parent->Rotation()) * rotation;
    if (const Vector3 above = parent->WorldScale(); above.x * above.y * above.z != 0) scales /= above;
  }
  if (transform.LocalPosition() != position) transform.SetLocalPosition(position);
  if (transform.LocalRotation() != glm::normalize(rotation)) transform.SetLocalRotation(rotation);
  if (transform.LocalScale() != scales) transform.SetLocalScale(scales);
}

void Canvas::Walk(const Transform& node, const Camera* camera, Paint paint, Visit visit) const {
  const SceneObject& object = node.Owner();
  // A zero scale in x or y hides the whole branch, just as an inactive object does.
  if (!object.ActiveSelf() || node.LocalScale().x == 0 || node.LocalScale().y == 0) return;
  const Canvas* const nested = object.GetComponent<Canvas>();
  // The walk starts on this canvas's own object, so without the test against `this` an overriding
  // canvas would end its own walk at once.
  if (nested && nested != this && (nested->override_sorting_ || !nested->Enabled())) return;

  // Paint is passed by value, so changes to it reach the objects below but not the siblings.
  if (const auto* group = FindRunning<CanvasGroup>(object)) paint.tint.a *= group->Alpha();
  // Visited before the clip is applied, since a RectClip cuts only what is below its object.
  ForEachRunning<Graphic>(object, [&](Graphic& graphic) { visit(graphic, paint); });
  if (const auto* clip = FindRunning<RectClip>(object); clip && clip->FindRect()) {
    const Rect bounds = clip->GetRect().ScreenBounds(camera);
    // The first clip is intersected with itself; a nested one can only narrow it. Spans 0 to 100
    // and 50 to 200 leave 50 to 100.
    paint.clip = Intersection(bounds, paint.clip.value_or(bounds));
  }
  for (const Transform& child : node.Children()) Walk(child, camera, paint, visit);
}

void CanvasScaler::Describe(Type<CanvasScaler>& type) {
  type.Authored("mode", &CanvasScaler::mode_);
  type.Authored("referenceResolution", &CanvasScaler::reference_resolution_);
  type.Authored("match", &CanvasScaler::match_);
  type.Authored("factor", &CanvasScaler::constant_factor_);

  type.Field("Mode", &CanvasScaler::mode_);
  type.Property("ReferenceResolution", &CanvasScaler::ReferenceResolution, &CanvasScaler::SetReferenceResolution);
  type.Property("Match", &CanvasScaler::Match, &CanvasScaler::SetMatch);
  type.Property("ScaleFactor", &CanvasScaler::ScaleFactor);
}

void CanvasScaler::SetReferenceResolution(Vector2 resolution) {
  reference_resolution_ = resolution;
  FitCanvas();
}

void CanvasScaler::SetMatch(float match) {
  match_ = match;
  FitCanvas();
}

float CanvasScaler::ScaleFactor() const {
  const Vector2 ratio = ScreenSize() / reference_resolution_;
  // With a reference of 1920 x 1080, a screen of 3840 x 540 has the ratios 2 and 0.5. Match 0
  // gives 2 and match 1 gives 0.5.
  const float match = Clamp01(match_);
  // The geometric mean, so that a screen twice as wide and half as high comes out at 1.
  const float factor = mode_ == ScaleMode::ConstantPixelSize ? constant_factor_
                                                             : std::pow(ratio.x, 1 - match) * std::pow(ratio.y, match);
  // A reference side of 0 makes the factor infinite or not a number. Falling back to 1 keeps Fit's
  // division by it valid.
  return std::isnormal(factor) && factor > 0 ? factor : 1;
}

void CanvasScaler::FitCanvas() const {
  // Fit itself passes over a canvas that is not a root.
  if (auto* canvas = Owner().GetComponent<Canvas>()) canvas->Fit();
}

}  // namespace host
