/*
 * Keeps the points of a line and hands them on in world space. Both the bounds and the draw go
 * through WorldPositions, so they agree on where the points lie.
 */
#include "host/graphics/line_renderer.h"

#include <fmt/core.h>

#include "host/base/type.h"
#include "host/scene/transform.h"

namespace host {
namespace {

constexpr int kMaxPositions = 1 << 20;

}  // namespace

void LineRenderer::Describe(Type<LineRenderer>& type) {
  type.Authored("positions", &LineRenderer::positions_);
  type.Authored("startWidth", &LineRenderer::start_width);
  type.Authored("endWidth", &LineRenderer::end_width);
  type.Authored("startColor", &LineRenderer::start_color);
  type.Authored("endColor", &LineRenderer::end_color);
  type.Authored("worldSpace", &LineRenderer::world_space);

  type.Field("Positions", &LineRenderer::positions_);
  type.Field("StartWidth", &LineRenderer::start_width);
  type.Field("EndWidth", &LineRenderer::end_width);
  type.Field("StartColor", &LineRenderer::start_color);
  type.Field("EndColor", &LineRenderer::end_color);
  type.Field("WorldSpace", &LineRenderer::world_space);
  type.Property("PositionCount", &LineRenderer::PositionCount, &LineRenderer::SetPositionCount);
  type.Method("GetPosition", &LineRenderer::GetPosition);
  type.Method("SetPosition", &LineRenderer::SetPosition);
}

void LineRenderer::SetPositionCount(int count) {
  // The check comes before the resize, where -1 would turn into a huge unsigned size. A count of
  // exactly 1048576 is still allowed.
  if (count < 0 || count > kMaxPositions) throw std::out_of_range(fmt::format("a line cannot have {} points", count));
  // Shrinking drops points from the end; growing keeps those already there.
  positions_.resize(count);
}

Bounds LineRenderer::WorldBounds() const { return Bounds::Around(WorldPositions()); }

void LineRenderer::Submit(DrawList& list, const Paint& paint) {
  list.AddLine(WorldPositions(), {start_width, end_width}, {start_color, end_color}, paint);
}

std::vector<Vector3> LineRenderer::WorldPositions() const {
  // A copy, so the stored points stay local: with the object at x = 5, neither turned nor scaled,
  // a point at x = 1 comes out at 6 and is still stored as 1.
  std::vector<Vector3> points = positions_;
  if (world_space) return points;
  for (Vector3& point : points) point = GetTransform().TransformPoint(point);
  return points;
}

}  // namespace host
