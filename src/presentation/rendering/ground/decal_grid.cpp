/*
 * Holds the steps that decal makers share. BuildGrid must come first: it fixes the size and the
 * box matrix and sizes the vertex arrays. Project then asks the caller where each point lands,
 * fills in positions, texture coordinates and colours, and joins the points last, because the
 * choice of triangles depends on the final heights.
 */
#include "presentation/rendering/ground/decal_grid.h"

#include "host/base/type.h"
#include "host/scene/transform.h"

namespace {

constexpr host::Color kBoxColor{1, 0, 0, 0.75f};

}  // namespace

void DecalGrid::Describe(host::Type<DecalGrid>& type) {
  type.Authored("Subd", &DecalGrid::Subd);
  type.Authored("UVOffset", &DecalGrid::UVOffset);
  type.Authored("UVScale", &DecalGrid::UVScale);
  type.Authored("surfaceOffset", &DecalGrid::surfaceOffset);
  type.Authored("borderSnap", &DecalGrid::borderSnap);
  type.Authored("borderAlpha", &DecalGrid::borderAlpha);
}

void DecalGrid::BuildGrid() {
  // The later steps go by this copy, so a change to Subd cannot put them out of step with the
  // arrays sized here.
  built = Subd;
  tfWorld = GetTransform().LocalToWorld();
  mesh->Clear();
  mesh->vertices.resize(built.PointCount());
  mesh->uv.resize(built.PointCount());
  mesh->colors.resize(built.PointCount(), host::kTransparent);
}

void DecalGrid::Project(host::Color tint, host::FunctionRef<Landing(int point)> land) {
  for (int point = 0; point < built.PointCount(); ++point) {
    const Landing landing = land(point);
    mesh->vertices[point] = landing.vertex;
    // The shift is in shares of the grid and is scaled with it; the offset is not. Share 0.5,
    // shift 0.1, scale 2 and offset 0.25 give 1.45.
    mesh->uv[point] = (built.Share(point) + landing.uv_shift) * UVScale + UVOffset;
    mesh->colors[point] = borderAlpha && built.OnBorder(point) ? host::kTransparent : tint;
  }
  Triangulate();
  mesh->RecalculateNormals();
  mesh->RecalculateBounds();
}

host::Vector3 DecalGrid::GridPoint(int point) const {
  const host::Vector2 centered = built.Share(point) - 0.5f;
  return {centered.x, 0, centered.y};
}

host::Ray DecalGrid::RayOf(int point, float footprint) const {
  // The footprint scales the point before it is raised, so the ray starts on the top face whatever
  // the footprint. The direction is normalized, so that the ray's length is not stretched by the
  // box's scale.
  return {host::MultiplyPoint(tfWorld, GridPoint(point) * footprint + host::kUp / 2.0f),
          host::Normalized(host::MultiplyVector(tfWorld, -host::kUp))};
}

float DecalGrid::RayLength() const { return GetTransform().LocalScale().y; }

float DecalGrid::Lift(int point) const {
  const host::Vector2 outwards = 2.0f * built.Share(point) - 1.0f;
  // Runs from -1 to 1 across the grid, so the dome is 1 in the centre and 0 at the edges. At share
  // 0.25 on both axes it is 0.75, and a full borderSnap turns an offset of 0.05 into 0.0375.
  const host::Vector2 dome = 1.0f - outwards * outwards;
  return surfaceOffset * host::Lerp(1.0f, std::min(dome.x, dome.y), borderSnap);
}

void DecalGrid::DrawBox(host::Gizmos& gizmos) const {
  gizmos.matrix = GetTransform().LocalToWorld();
  gizmos.color = kBoxColor;
  gizmos.DrawWireCube({}, host::Vector3(1));
}

void DecalGrid::DrawGridLines(host::Gizmos& gizmos) const {
  gizmos.matrix = tfWorld;
  const int last_row = built.PointCount() - built.x;
  for (int x = 0; x < built.x; ++x) gizmos.DrawLine(GridPoint(x), GridPoint(last_row + x));
  for (int row = 0; row <= last_row; row += built.x) gizmos.DrawLine(GridPoint(row), GridPoint(row + built.x - 1));
}

/// Each quad is split along its higher diagonal, so that a ridge of the ground does not cut through it.
void DecalGrid::Triangulate() {
  const auto height = [this](int point) { return mesh->vertices[point].y; };
  mesh->triangles.clear();
  for (int quad = 0; quad < built.QuadCount(); ++quad) {
    const auto [a, b, c, d] = built.QuadAt(quad);
    // The sums compare the heights of the two diagonals' midpoints. With a and d at 0 and b and c
    // at 1, the split runs from b to c; a tie goes to a and d.
    const bool through_b_and_c = height(a) + height(d) < height(c) + height(b);
    const std::array corners = through_b_and_c ? std::array{a, c, b, b, c, d} : std::array{a, c, d, b, a, d};
    mesh->triangles.insert(mesh->triangles.end(), corners.begin(), corners.end());
  }
}
