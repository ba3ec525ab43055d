/*
 * Gathers marker shapes once a frame and turns them into lines and meshes when the main camera
 * draws. In the layout phase Collect empties the list and asks each GizmoSource component to add
 * to it; a shape is stored with the colour and matrix that are set at that moment. Draw reads the
 * list without changing it, so the shapes last until the next pass.
 */
#include "host/graphics/gizmos.h"

#include <limits>

#include "host/base/environment.h"
#include "host/base/log.h"
#include "host/base/type.h"
#include "host/base/world.h"
#include "host/graphics/camera.h"
#include "host/graphics/mesh.h"
#include "host/scene/frame_loop.h"
#include "host/scene/scene_object.h"

namespace host {
namespace {

constexpr DrawOrder kOnTop{.layer = std::numeric_limits<int>::max()};
constexpr float kLinePixels = 2;
constexpr int kCircleSegments = 24;

void AddSegment(DrawList& list, const Gizmos::Shape& shape, Vector3 from, Vector3 to) {
  const Camera& camera = *list.GetCamera();
  const std::array ends{MultiplyPoint(shape.to_world, from), MultiplyPoint(shape.to_world, to)};
  const auto width_at = [&](Vector3 point) {
    // The world height seen at the point's depth, divided by the screen's height, is the size of
    // one pixel there. With 10 units across 1000 pixels, the line is 0.02 wide. The ends are
    // measured separately, since their depths can differ.
    return kLinePixels * camera.ViewSizeAt(camera.WorldToViewportPoint(point).z).y / ScreenSize().y;
  };
  list.AddLine(ends, {width_at(ends[0]), width_at(ends[1])}, {shape.color, shape.color}, {});
}

/// Moves the coordinates on by that many axes, so that one outline serves for all three.
Vector3 Cycled(Vector3 point, int axes) { return {point[axes % 3], point[(axes + 1) % 3], point[(axes + 2) % 3]}; }

void AddWireCube(DrawList& list, const Gizmos::Shape& shape) {
  // Each pass yields the four edges along one axis: z, then y, then x, twelve in all. Halving the
  // corners gives a cube of side 1.
  for (int axis = 0; axis < 3; ++axis) {
    for (const Vector2& edge : {Vector2(-1, -1), Vector2(-1, 1), Vector2(1, -1), Vector2(1, 1)}) {
      AddSegment(list, shape, Cycled({edge, -1}, axis) / 2.0f, Cycled({edge, 1}, axis) / 2.0f);
    }
  }
}

Vector3 OnCircle(int segment) { return AngleAxis(360.0f * segment / kCircleSegments, kForward) * kRight / 2.0f; }

/// Without light, a sphere is a disc that faces the viewer.
void AddSphere(DrawList& list, const Gizmos::Shape& shape) {
  Mesh disc;
  for (int i = 0; i < kCircleSegments; ++i) {
    disc.vertices.push_back(OnCircle(i));
    // A fan around the first vertex: 0 1 2, then 0 2 3, up to 0 22 23.
    if (i >= 2) disc.triangles.insert(disc.triangles.end(), {0, i - 1, i});
  }
  const Matrix4 facing = TRS(shape.to_world[3], list.GetCamera()->GetTransform().Rotation(), ScaleOf(shape.to_world));
  list.Add(disc, facing, {.tint = shape.color});
}

void AddShape(DrawList& list, const Gizmos::Shape& shape) {
  switch (shape.kind) {
    case Gizmos::Kind::Line:
      return AddSegment(list, shape, {}, kRight);
    case Gizmos::Kind::Cube:
      return list.Add(Mesh(MeshShape::Cube), shape.to_world, {.tint = shape.color});
    case Gizmos::Kind::WireCube:
      return AddWireCube(list, shape);
    case Gizmos::Kind::Sphere:
      return AddSphere(list, shape);
  }
}

}  // namespace

void Gizmos::Describe(Type<Gizmos>& type) { type.StaticProperty("Selection", &Selection, &Select); }

Gizmos::Gizmos() {
  FrameLoop::Subscribe(FramePhase::Layout, [this] { Collect(); });
  Display::Show(*this);
}

std::span<const Gizmos::Shape> Gizmos::Shapes() { return World::Get<Gizmos>().shapes_; }

SceneObject* Gizmos::Selection() { return World::Get<Gizmos>().selection_.Get(); }

void Gizmos::Select(SceneObject* object) { World::Get<Gizmos>().selection_ = object; }

void Gizmos::DrawLine(Vector3 from, Vector3 to) {
  Matrix4 span = TRS(from, {}, {});
  // The first column is where x leads, so the end of the unit line lands on `to`: from 1 to 4
  // gives a column of 3, and 1 + 3 = 4.
  span[0] = Vector4(to - from, 0);
  shapes_.push_back({Kind::Line, matrix * span, color});
}

void Gizmos::Add(Kind kind, Vector3 center, Vector3 size) {
  shapes_.push_back({kind, matrix * TRS(center, {}, size), color});
}

void Gizmos::Collect() {
  // Cleared before the check, so outside the editor the list is empty and not stale.
  shapes_.clear();
  if (!Environment::Current().editor) return;
  for (GizmoSource* source : SceneObject::FindComponents<GizmoSource>()) {
    const auto& component = dynamic_cast<const Component&>(*source);
    const auto ask = [&](void (GizmoSource::*callback)(Gizmos&)) {
      color = kWhite;
      matrix = {};
      // Tested before each call, because the first callback may have destroyed the component. A
      // throw is caught here, so the remaining sources are still asked.
      if (!component.IsDestroyed()) LogExceptions([&] { (source->*callback)(*this); });
    };
    ask(&GizmoSource::OnDrawGizmos);
    if (selection_ && component.GetTransform().IsBelow(selection_->GetTransform())) {
      ask(&GizmoSource::OnDrawGizmosSelected);
    }
  }
}

void Gizmos::Draw(DrawList& list) {
  if (!list.GetCamera() || list.GetCamera() != Camera::Main()) return;
  list.SetOrder(kOnTop);
  for (const Shape& shape : shapes_) AddShape(list, shape);
}

// The result is dropped; the call is there so that the collector exists once a source does.
GizmoSource::GizmoSource() { World::Get<Gizmos>(); }

}  // namespace host
