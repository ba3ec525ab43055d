/*
 * Keeps a rectangle's size and place in step with its parent's. Anchors, pivot, anchored position
 * and size delta are the inputs, from which Refresh works out the local position and rect_. When
 * rect_ changes, the refresh goes on into the children, queues the layout and tells the object's
 * UI components. A move of the transform runs the other way and works out the anchored position
 * again. The remaining code reads authored anchors and converts between screen, world and local
 * space.
 */
#include "host/gui/rect_transform.h"

#include <fmt/core.h>

#include "host/base/type.h"
#include "host/graphics/camera.h"
#include "host/gui/rebuild_queue.h"
#include "host/gui/ui_component.h"

namespace host {
namespace {

constexpr float kDefaultSide = 100;

struct Preset {
  std::string_view name;
  Rect area;
};

// Each area is x, y, width and height in shares of the parent. PlaceOf uses an Alignment as an
// index into this table, so the first nine must keep that order.
constexpr Preset kPresets[] = {{"TopLeft", {0, 1}},           {"Top", {0.5f, 1}},
                               {"TopRight", {1, 1}},          {"Left", {0, 0.5f}},
                               {"Center", {0.5f, 0.5f}},      {"Right", {1, 0.5f}},
                               {"BottomLeft", {0, 0}},        {"Bottom", {0.5f, 0}},
                               {"BottomRight", {1, 0}},       {"Stretch", {0, 0, 1, 1}},
                               {"StretchTop", {0, 1, 1, 0}},  {"StretchBottom", {0, 0, 1, 0}},
                               {"StretchLeft", {0, 0, 0, 1}}, {"StretchRight", {1, 0, 0, 1}},
                               {"StretchX", {0, 0.5f, 1, 0}}, {"StretchY", {0.5f, 0, 0, 1}}};

// The corners go bottom left, top left, top right, bottom right.
std::array<Vector3, 4> CornersOf(const Rect& rect, const Matrix4& matrix) {
  const Vector2 min = rect.Min(), max = rect.Max();
  return {MultiplyPoint(matrix, {min, 0}), MultiplyPoint(matrix, {min.x, max.y, 0}), MultiplyPoint(matrix, {max, 0}),
          MultiplyPoint(matrix, {max.x, min.y, 0})};
}

Rect FlatBounds(std::span<const Vector3> points) {
  const Bounds bounds = Bounds::Around(points);
  return Rect::FromCorners(bounds.min, bounds.max);
}

}  // namespace

Vector2 PlaceOf(Alignment alignment) {
  // A number outside the enum is clamped, so it cannot index beyond the alignments.
  const int index = std::clamp(static_cast<int>(alignment), 0, static_cast<int>(Alignment::BottomRight));
  return kPresets[index].area.Min();
}

void Codec<Anchors>::Read(const Input& input, Anchors& anchors) {
  if (input.Kind() == ValueKind::Text) {
    const auto preset = std::ranges::find(kPresets, input.AsText(), &Preset::name);
    if (preset == std::end(kPresets)) throw ValueError(fmt::format("there is no anchor '{}'", input.AsText()));
    // A preset brings its own middle along as the third value: (0.5, 1) for StretchTop, and the
    // corner itself for TopLeft.
    anchors = {preset->area.Min(), preset->area.Max(), preset->area.Center()};
    return;
  }
  const auto numbers = host::Read<std::vector<float>>(input);
  if (numbers.size() != 2 && numbers.size() != 4) throw ValueError("expected a name, two numbers or four");
  // With two numbers, size() - 2 is 0, so both anchors get the same point.
  anchors = {{numbers[0], numbers[1]}, {numbers[numbers.size() - 2], numbers.back()}};
}

void RectTransform::Describe(Type<RectTransform>& type) {
  type.Authored("anchor", &RectTransform::anchors_);
  type.Authored("pivot", &RectTransform::pivot_);
  type.Authored("position", &RectTransform::anchored_position_);
  type.Authored("size", &RectTransform::size_delta_);
  type.Authored("margin", &RectTransform::authored_margins_);
  type.Authored("z", &RectTransform::authored_z_);

  type.Static("NewObject", [](std::string name, Transform* parent) {
    SceneObject& object = SceneObject::Create<RectTransform>(std::move(name), parent);
    if (parent) object.SetLayer(parent->Owner().Layer());
    return &object;
  });
  type.Property("AnchorMin", &RectTransform::AnchorMin, &RectTransform::SetAnchorMin);
  type.Property("AnchorMax", &RectTransform::AnchorMax, &RectTransform::SetAnchorMax);
  type.Property("Pivot", &RectTransform::Pivot, &RectTransform::SetPivot);
  type.Property("AnchoredPosition", &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition);
  type.Property("SizeDelta", &RectTransform::SizeDelta, &RectTransform::SetSizeDelta);
  type.Property("Size", &RectTransform::Size, Overload<Vector2>(&RectTransform::SetSize));
  type.Property("LocalRect", &RectTransform::LocalRect);
  type.Method("Stretch",
              [](RectTransform& self, std::optional<Edges> margins) { self.Stretch(margins.value_or(Edges())); });
  type.Method("ScreenToLocal", &RectTransform::ScreenToLocal);
  type.Method("ContainsScreenPoint", &RectTransform::ContainsScreenPoint);
}

// Position and size delta stay as they are, so new anchors may move and resize the rectangle.
// Setting both before the one refresh avoids a state with only one of them changed.
void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
  anchors_.min = min;
  anchors_.max = max;
  Refresh();
}

void RectTransform::SetPivot(Vector2 pivot) {
  pivot_ = pivot;
  Refresh();
}

void RectTransform::SetAnchoredPosition(Vector2 position) {
  anchored_position_ = position;
  Refresh();
}

void RectTransform::SetSizeDelta(Vector2 delta) {
  size_delta_ = delta;
  Refresh();
}

// The delta comes on top of the room between the anchors: for a width of 200 between anchors 300
// apart it is -100. As the delta is what is kept, a stretched rectangle changes size again with
// its parent.
void RectTransform::SetSize(Vector2 size) { SetSizeDelta(size - AnchoredArea().Size()); }

void RectTransform::SetSize(Axis axis, float size) {
  Vector2 delta = SizeDelta();
  delta[axis] = size - AnchoredArea().Size()[axis];
  SetSizeDelta(delta);
}

void RectTransform::Stretch(const Edges& margins) {
  anchors_ = {Vector2(0), Vector2(1)};
  ApplyMargins(margins);
  Refresh();
}

std::array<Vector3, 4> RectTransform::WorldCorners() const { return CornersOf(rect_, LocalToWorld()); }

Rect RectTransform::BoundsIn(const Transform& space) const {
  if (!IsBelow(space)) return FlatBounds(CornersOf(rect_, space.WorldToLocal() * LocalToWorld()));
  // Going round by the world would lose precision, and everything while something above is scaled to nothing.
  Matrix4 matrix(1);
  // Each step up multiplies from the left, so a point goes through this transform first. The one
  // of `space` is left out, as the result is in its local coordinates.
  for (const Transform* at = this; at != &space; at = at->Parent()) {
    matrix = TRS(at->LocalPosition(), at->LocalRotation(), at->LocalScale()) * matrix;
  }
  return FlatBounds(CornersOf(rect_, matrix));
}

std::optional<Vector3> RectTransform::ScreenToWorld(Vector2 screen, const Camera* camera) const {
  // The rectangle's x and y axes in the world; their cross product stands upright on its plane.
  const Vector3 normal = glm::cross(Vector3(LocalToWorld()[0]), Vector3(LocalToWorld()[1]));
  // Without a camera, screen pixels are world coordinates. The ray then starts a screen's width
  // before the rectangle's depth, which leaves room for parts of it that are turned towards the
  // viewer.
  const Ray ray = camera ? camera->ScreenPointToRay(screen) : Ray{{screen, Position().z - ScreenSize().x}};
  const std::optional<float> distance = ray.DistanceToPlane(Position(), normal);
  return distance ? std::optional(ray.PointAt(*distance)) : std::nullopt;
}

std::optional<Vector2> RectTransform::ScreenToLocal(Vector2 screen, const Camera* camera) const {
  const std::optional<Vector3> world = ScreenToWorld(screen, camera);
  return world ? std::optional<Vector2>(InverseTransformPoint(*world)) : std::nullopt;
}

bool RectTransform::ContainsScreenPoint(Vector2 screen, const Camera* camera) const {
  const std::optional<Vector2> local = ScreenToLocal(screen, camera);
  // Tested in local space, so a turned rectangle is hit by its real shape and not by the box
  // around it.
  return local && rect_.Contains(*local);
}

Rect RectTransform::ScreenBounds(const Camera* camera) const {
  std::array<Vector3, 4> corners = WorldCorners();
  // Depth is dropped, since the bounds are flat.
  for (Vector3& corner : corners) corner = {WorldToScreen(corner, camera), 0};
  return FlatBounds(corners);
}

// Coming or going changes which children a layout above has to place, so it is queued both times.
void RectTransform::OnEnable() { RebuildQueue::MarkLayout(*this); }

void RectTransform::OnDisable() { RebuildQueue::MarkLayout(*this); }

// Undoes the sum in Refresh: a local x of 80 with the anchor point at 50 gives 30. The size does
// not depend on the position, so no refresh is needed.
void RectTransform::OnMoved() { anchored_position_ = Vector2(LocalPosition()) - AnchorPoint(); }

void RectTransform::OnAttached() {
  // Settled first, because the margins and the refresh below work with the pivot.
  pivot_ = Pivot();
  // An unset size is 100 where the anchors meet and 0 where they stretch, so StretchTop gets (0,
  // 100). This must come before ApplyMargins, which writes into the value.
  if (!size_delta_) size_delta_ = Vector2(glm::equal(anchors_.min, anchors_.max)) * kDefaultSide;
  // Taken out as it is used, so attaching again does not undo later changes of position and size.
  if (const auto margins = std::exchange(authored_margins_, std::nullopt)) ApplyMargins(*margins);
  // Only z matters here: Refresh works out x and y itself and keeps the z that it finds.
  if (const auto z = std::exchange(authored_z_, std::nullopt)) StoreLocalPosition({0, 0, *z});
  Refresh();
}

// In the parent's local space, where the parent's pivot is the origin. Anchors that meet give an
// area without size.
Rect RectTransform::AnchoredArea() const {
  const RectTransform* const parent = ParentRect();
  const Rect outer = parent ? parent->rect_ : Rect();
  return Rect::FromCorners(outer.Min() + outer.Size() * anchors_.min, outer.Min() + outer.Size() * anchors_.max);
}

Vector2 RectTransform::AnchorPoint() const {
  const Rect area = AnchoredArea();
  return area.Min() + area.Size() * Pivot();
}

void RectTransform::ApplyMargins(const Edges& margins) {
  for (const Axis axis : kAxes) {
    // Where the anchors meet there is nothing to keep a margin from, so that axis keeps its
    // position and size.
    if (anchors_.min[axis] == anchors_.max[axis]) continue;
    (*size_delta_)[axis] = -margins.Total()[axis];
    // Margins of 10 left and 30 right with a pivot of 0.5 give a delta of -40 and a position of 10
    // - 20 = -10. Between anchors 300 apart, that spans 10 to 270.
    anchored_position_[axis] = margins.Low()[axis] - margins.Total()[axis] * Pivot()[axis];
  }
}

void RectTransform::Refresh() {
  const Vector3 position(AnchorPoint() + anchored_position_, LocalPosition().z);
  if (position != LocalPosition()) StoreLocalPosition(position);

  const Vector2 size = AnchoredArea().Size() + SizeDelta();
  // The local origin is the pivot: 200 by 100 with the pivot at (0.5, 0) starts at (-100, 0).
  const Rect rect{-size.x * Pivot().x, -size.y * Pivot().y, size.x, size.y};
  // Stored before the children refresh, as they read it through AnchoredArea. They depend on
  // nothing else here, so a mere move ends at this line.
  if (std::exchange(rect_, rect) == rect) return;
  for (Transform& child : Children()) {
    if (RectTransform* child_rect = Of(&child)) child_rect->Refresh();
  }
  // Checked only after the children, so those below an inactive object still get their sizes. Its
  // own layout is queued by OnEnable later.
  if (!IsActiveAndEnabled()) return;
  RebuildQueue::MarkLayout(*this);
  ForEachRunning<UIComponent>(Owner(), [](UIComponent& component) { component.OnRectChanged(); });
}

Vector2 WorldToScreen(Vector3 world, const Camera* camera) {
  return camera ? camera->WorldToScreenPoint(world) : world;
}

}  // namespace host
