/*
 * Builds a ribbon mesh in two stages: initGrid lays out what depends on the grid (texture
 * coordinates, colours, triangles), then makeGrid moves the vertices onto the arc and hands the
 * mesh to the renderer. Start runs the first stage, and Update repeats the second at intervals, so
 * that the ribbon follows its two ends. The gizmo path runs both for a preview, or else draws an
 * outline from the same RungAt.
 */
#include "presentation/rendering/curves/target_bezier.h"

#include "host/base/game_time.h"
#include "host/base/type.h"
#include "host/scene/scene_object.h"
#include "presentation/rendering/curves/bezier.h"

void TargetBezier::Describe(host::Type<TargetBezier>& type) {
  type.Authored("bSource", &TargetBezier::bSource);
  type.Authored("bTarget", &TargetBezier::bTarget);
  type.Authored("bHeightRatio", &TargetBezier::bHeightRatio);
  type.Authored("bBend", &TargetBezier::bBend);
  type.Authored("bWidth", &TargetBezier::bWidth);
  type.Authored("widthOverLength", &TargetBezier::widthOverLength);
  type.Authored("bDiv", &TargetBezier::bDiv);
  type.Authored("bDivX", &TargetBezier::bDivX);
  type.Authored("borderAlpha", &TargetBezier::borderAlpha);
  type.Authored("EditorPreview", &TargetBezier::EditorPreview);
  type.Authored("bColor", &TargetBezier::bColor);
  type.Authored("UnitizeUV", &TargetBezier::UnitizeUV);
  type.Authored("VerticesUpdateDelay", &TargetBezier::VerticesUpdateDelay);
}

void TargetBezier::Start() {
  started = true;
  EditorPreview = false;
  OwnRenderer().SetCastsShadows(false);
  initGrid();
}

void TargetBezier::Update() {
  // The test for a positive delay comes first because it keeps the modulo from dividing by zero. A
  // delay of 5 rebuilds on frames 5, 10, 15.
  const bool due = VerticesUpdateDelay > 0 && host::Time::FrameCount() % VerticesUpdateDelay == 0;
  if (due && bSource && bTarget) makeGrid();
}

void TargetBezier::OnDrawGizmos(host::Gizmos& gizmos) {
  if (!bSource || !bTarget) return;
  if (EditorPreview) {
    initGrid();
    return makeGrid();
  }
  // Once the game draws the ribbon, taking it away here would make it flicker.
  if (!started) OwnRenderer().SetSharedMesh(nullptr);
  DrawOutline(gizmos);
}

void TargetBezier::initGrid() {
  grid = GridSize{bDivX, bDiv}.Clamped();
  mesh->Clear();
  mesh->vertices.resize(grid.PointCount());
  for (int point = 0; point < grid.PointCount(); ++point) {
    const host::Vector2 share = grid.Share(point);
    // The whole-number division gives the row: with 3 points in a row, point 7 gets 2, so the
    // texture repeats once per row.
    mesh->uv.emplace_back(share.x, UnitizeUV ? point / grid.x : share.y);
    mesh->colors.push_back(borderAlpha && grid.OnBorder(point) ? host::kTransparent : bColor.Evaluate(share.y));
  }
  for (int quad = 0; quad < grid.QuadCount(); ++quad) {
    const auto [a, b, c, d] = grid.QuadAt(quad);
    // The two triangles share the diagonal from a to d and wind the same way, so they face the
    // same side.
    mesh->triangles.insert(mesh->triangles.end(), {a, d, c, b, d, a});
  }
}

void TargetBezier::makeGrid() {
  for (int row = 0; row < grid.PointCount(); row += grid.x) {
    const Rung rung = RungAt(grid.Share(row).y);
    for (int point = row; point < row + grid.x; ++point) {
      mesh->vertices[point] = host::Lerp(rung.left, rung.right, grid.Share(point).x);
    }
  }
  mesh->RecalculateNormals();
  mesh->RecalculateBounds();
  OwnRenderer().SetSharedMesh(mesh);
}

TargetBezier::Rung TargetBezier::RungAt(float t) const {
  const host::Vector3 source = bSource->Position(), target = bTarget->Position(), span = target - source;
  const host::Vector3 lift = host::kUp * glm::length(span) * bHeightRatio;
  // For level ends 9 apart, the default ratio and bend give a lift of 4.5 and an inset of 3: the
  // control points stand 3 and 6 along, and the arc peaks at 3.375. A bend of zero puts them
  // straight above the ends.
  const host::Vector3 inset = bBend != 0 ? span / bBend : host::Vector3();
  const host::Vector3 rise = source + lift + inset, fall = target + lift - inset;
  // A cubic curve is the blend of the two quadratic ones over its control points.
  const host::Vector3 center = glm::mix(BezierUtils::CalculateCubicBezierPoint(t, source, rise, fall),
                                        BezierUtils::CalculateCubicBezierPoint(t, rise, fall, target), t);
  // Horizontal and square to the span, so the ribbon keeps one heading along the whole arc.
  const host::Vector3 side = glm::cross(host::kUp, host::Normalized(span)) * (bWidth / 2 * widthOverLength.Evaluate(t));
  return {center + side, center - side};
}

void TargetBezier::DrawOutline(host::Gizmos& gizmos) const {
  // Worked out afresh, since grid is still empty when initGrid has not run.
  const int steps = GridSize{bDivX, bDiv}.Clamped().y;
  for (int step = 0; step < steps; ++step) {
    const float t = static_cast<float>(step) / steps;
    const Rung rung = RungAt(t);
    gizmos.color = bColor.Evaluate(t);
    gizmos.DrawLine(rung.Center(), RungAt((step + 1.0f) / steps).Center());
    gizmos.DrawLine(rung.left, rung.right);
  }
}

host::MeshRenderer& TargetBezier::OwnRenderer() const { return Owner().GetOrAddComponent<host::MeshRenderer>(); }
