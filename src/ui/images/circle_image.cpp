/*
 * Replaces a graphic's mesh with a fan or a band of triangles around the pivot, which is the
 * origin of local space. Each rebuild traces the outlines anew, and hit tests read those same
 * outlines, so a changed field affects touches only after the next rebuild.
 */
#include "ui/images/circle_image.h"

#include <cmath>
#include <numbers>

#include "host/base/type.h"
#include "ui/images/mesh_mask.h"

using host::Vector2;

void CircleImage::Describe(host::Type<CircleImage>& type) {
  type.Authored("fillPercent", &CircleImage::fillPercent);
  type.Authored("fill", &CircleImage::fill);
  type.Authored("thickness", &CircleImage::thickness);
  type.Authored("segements", &CircleImage::segements);
}

void CircleImage::ModifyMesh(host::UIMesh& mesh) {
  mesh.Clear();
  TraceOutlines();
  const int points = static_cast<int>(outterVertices.size());
  // The mesh is already cleared, so nothing is drawn.
  if (points == 0 || !GetGraphic()) return;

  const host::Sprite* const sprite = SpriteBeside(*this);
  const host::Rect uv = sprite ? sprite->OuterUV() : host::Rect();
  // The pivot shows the centre of the sprite. With coordinates from 0 to 1 on a width of 100, a
  // point 50 to the right gets 0.5 + 50 / 100 = 1.
  const auto add = [&, color = GetGraphic()->GetColor(), density = uv.Size() / LocalRect().Size()](Vector2 point) {
    mesh.AddVertex(point, color, uv.Center() + point * density);
  };
  // A disc has its centre at index 0 and outline point j at j + 1. A ring has inner point j at 2j
  // and outer point j at 2j + 1. The triangles below count on this order.
  if (fill) add({});
  for (int j = 0; j < points; ++j) {
    if (!fill) add(innerVertices[j]);
    add(outterVertices[j]);
  }

  // A fill beyond the whole is drawn as the whole, and closed like it.
  const int segments = host::Clamp01(fillPercent) == 1 ? points : points - 1;
  for (int j = 0; j < segments; ++j) {
    // Wraps to the first point only when the whole is drawn. Otherwise 15 points are joined by 14
    // segments.
    const int next = (j + 1) % points;
    if (fill) {
      mesh.AddTriangle(j + 1, 0, next + 1);
    } else {
      mesh.AddTriangle(2 * j + 1, 2 * j, 2 * next + 1);
      mesh.AddTriangle(2 * j, 2 * next, 2 * next + 1);
    }
  }
}

bool CircleImage::AcceptsHit(Vector2 screen, const host::Camera* camera) const {
  if (!SpriteBeside(*this)) return true;
  const std::optional<Vector2> point = GetRect().ScreenToLocal(screen, camera);
  // A point between the outlines is inside just one of them.
  return point && ImageUtil::Contains(outterVertices, *point) != ImageUtil::Contains(innerVertices, *point);
}

void CircleImage::Update() {
  // At a width of 100, a thickness of 80 becomes 50, so the inner radius stays positive or zero
  // with a centred pivot.
  if (host::Change(thickness, std::max(std::min(thickness, LocalRect().width / 2), 0.0f))) SetVerticesDirty();
}

void CircleImage::TraceOutlines() {
  constexpr int kMostSegments = 4096;
  innerVertices.clear();
  outterVertices.clear();
  if (LocalRect().width <= 0 || LocalRect().height <= 0) return;

  const int whole = std::min(segements, kMostSegments);
  const float radius = LocalRect().width * GetRect().Pivot().x;
  // With no segments, or a negative number, the loop does not run, and so nothing is divided by
  // zero.
  for (int j = 0, drawn = host::TruncateToInt(host::Clamp01(fillPercent) * whole); j < drawn; ++j) {
    const float angle = 2 * std::numbers::pi_v<float> * j / whole;
    const Vector2 direction(std::cos(angle), std::sin(angle));
    outterVertices.push_back(direction * radius);
    if (!fill) innerVertices.push_back(direction * (radius - thickness));
  }
}
