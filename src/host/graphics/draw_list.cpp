/*
 * Turns meshes, quads and lines into coloured triangles in screen pixels, ready to be painted in
 * order. Every kind of shape first stores its paint and then goes through the same steps: corners
 * are projected to clip space, cut against the clip planes, divided by w and perhaps culled. Each
 * triangle keeps the index of the paint that was last at that moment. No depth is kept per pixel,
 * so what covers what rests on the final sort by layer, order and distance.
 */
#include "host/graphics/draw_list.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "host/graphics/camera.h"
#include "host/graphics/material.h"
#include "host/graphics/mesh.h"
#include "host/scene/transform.h"

namespace host {
namespace {

/// Triangles are cut this many half screens from the centre: late enough that most stay whole, and soon enough for a
/// rasteriser that counts in integers.
constexpr float kGuardBand = 3;

/// A point is kept when its product with each of these is not negative.
const std::array<Vector4, 6> kClipPlanes{{{0, 0, 1, 1},
                                          {0, 0, -1, 1},
                                          {1, 0, 0, kGuardBand},
                                          {-1, 0, 0, kGuardBand},
                                          {0, 1, 0, kGuardBand},
                                          {0, -1, 0, kGuardBand}}};

// With the corners in the order `AddQuad` gives them, both triangles run clockwise, so a quad seen
// from the front survives `cull_back`.
constexpr std::array kQuadIndices{0, 1, 2, 2, 3, 0};

// One infinite or NaN part is enough to spoil the sum. Finite parts so large that their sum
// overflows are refused as well.
bool IsFinite(Vector4 v) { return std::isfinite(v.x + v.y + v.z + v.w); }

bool RunsAnticlockwise(const std::array<Vertex, 3>& corners) {
  return glm::cross(corners[1].position - corners[0].position, corners[2].position - corners[0].position).z > 0;
}

Matrix4 PixelsToClip(Vector2 screen_size) {
  Matrix4 matrix = glm::ortho(0.0f, screen_size.x, 0.0f, screen_size.y);
  // Depth would otherwise be cut at the near and far planes. Without it, flat art may have any z.
  matrix[2][2] = 0;
  return matrix;
}

}  // namespace

// A corner before the division by w. Cutting has to happen in this space, where position, texture
// coordinate and colour all change evenly along an edge.
struct DrawList::ClipVertex {
  ClipVertex Towards(const ClipVertex& to, float t) const {
    return {Lerp(position, to.position, t), Lerp(uv, to.uv, t), Lerp(color, to.color, t)};
  }

  Vector4 position;
  Vector2 uv;
  Color color;
};

Vector2 SnapToPixel(Vector2 point) {
  // Just off a half, so that the corners of art that lies between two pixels all round the same way.
  constexpr float kBias = 0.51f;
  // 2.495 and 2.505 both become 3, where plain rounding would part them into 2 and 3.
  return glm::floor(point + kBias);
}

Paint Paint::From(const Material* material) {
  if (!material) return {};
  return {.texture = material->MainTexture(),
          .tint = material->MainColor(),
          .cull_back = material->IsKeywordEnabled("CULL_BACK")};
}

DrawList::DrawList(const Camera* camera)
    : camera_(camera),
      screen_size_(ScreenSize()),
      world_to_view_(camera ? camera->WorldToView() : Matrix4(0)),
      world_to_clip_(camera ? camera->WorldToClip() : PixelsToClip(screen_size_)) {}

bool DrawList::Sees(int layer) const { return camera_ && InMask(layer, camera_->CullingMask()); }

void DrawList::Add(std::span<const Vertex> vertices, std::span<const int> indices, const Matrix4& to_world,
                   const Paint& paint) {
  // The paint must go in first: the steps that follow read its tint, snapping and culling from the
  // back of the list.
  paints_.push_back(paint);
  AddTriangles(vertices, indices, to_world);
}

void DrawList::AddTriangles(std::span<const Vertex> vertices, std::span<const int> indices, const Matrix4& to_world) {
  const Matrix4 to_clip = world_to_clip_ * to_world;
  const Matrix4 to_view = world_to_view_ * to_world;
  const auto exists = [&](int index) { return index >= 0 && index < std::ssize(vertices); };

  // One or two indices left over at the end are ignored.
  for (; indices.size() >= 3; indices = indices.subspan(3)) {
    if (!std::ranges::all_of(indices.first(3), exists)) continue;
    std::array<ClipVertex, 3> corners;
    Vector3 center;
    for (int i = 0; i < 3; ++i) {
      const Vertex& vertex = vertices[indices[i]];
      corners[i] = {to_clip * Vector4(vertex.position, 1), vertex.uv, vertex.color * paints_.back().tint};
      center += vertex.position / 3.0f;
    }
    // A single depth, that of the centre, stands for the whole triangle when sorting, even after
    // it has been cut.
    const float distance = order_.distance.value_or(MultiplyPoint(to_view, center).z);
    // A NaN distance would leave the sort without a consistent order.
    if (std::isfinite(distance) && std::ranges::all_of(corners, IsFinite, &ClipVertex::position)) {
      AddClipped(corners, distance);
    }
  }
}

void DrawList::Add(const Mesh& mesh, const Matrix4& to_world, const Paint& paint) {
  AddInstances(mesh, {&to_world, 1}, paint);
}

void DrawList::AddInstances(const Mesh& mesh, std::span<const Matrix4> to_world, const Paint& paint) {
  std::vector<Vertex> vertices(mesh.vertices.size());
  for (std::size_t i = 0; i < vertices.size(); ++i) {
    vertices[i].position = mesh.vertices[i];
    // Vertices beyond the end of the texture coordinates or colours keep the defaults of `Vertex`.
    if (i < mesh.uv.size()) vertices[i].uv = mesh.uv[i];
    if (i < mesh.colors.size()) vertices[i].color = mesh.colors[i];
  }
  paints_.push_back(paint);
  for (const Matrix4& matrix : to_world) AddTriangles(vertices, mesh.triangles, matrix);
}

void DrawList::AddQuad(const Rect& rect, const Rect& uv, const Matrix4& to_world, const Paint& paint) {
  const auto corner = [&](float x, float y) {
    return Vertex{{rect.Min() + rect.Size() * Vector2(x, y), 0}, uv.Min() + uv.Size() * Vector2(x, y)};
  };
  Add(std::array{corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0)}, kQuadIndices, to_world, paint);
}

void DrawList::AddLine(std::span<const Vector3> points, std::array<float, 2> widths, std::array<Color, 2> colors,
                       const Paint& paint) {
  const int last = static_cast<int>(points.size()) - 1;
  // A single point has no direction, and would make the division by `last` below one by zero.
  if (last < 1) return;
  const Vector3 view = camera_ ? camera_->GetTransform().Forward() : kForward;
  std::vector<Vertex> vertices;
  std::vector<int> indices;
  for (int i = 0; i <= last; ++i) {
    const float t = static_cast<float>(i) / last;
    // Measured between the neighbours on both sides, so that adjoining segments share one edge at
    // the bend. The ends have only their own segment.
    const Vector3 along = points[std::min(i + 1, last)] - points[std::max(i - 1, 0)];
    const Vector3 side = Normalized(glm::cross(view, along)) * (Lerp(widths[0], widths[1], t) / 2);
    const Color color = Lerp(colors[0], colors[1], t);
    vertices.push_back({points[i] - side, {t, 0}, color});
    vertices.push_back({points[i] + side, {t, 1}, color});
    if (i == last) break;
    // Each point owns two vertices, so segment 1 joins 2, 3, 5 and 5, 4, 2.
    for (const int corner : {0, 1, 3, 3, 2, 0}) indices.push_back(2 * i + corner);
  }
  Add(vertices, indices, Matrix4(1), paint);
}

std::span<const DrawList::Triangle> DrawList::Sorted() {
  // The distance is negated to put the farthest first. Being stable, the sort keeps equal
  // triangles as they were added.
  std::ranges::stable_sort(triangles_, {}, [](const Triangle& t) { return std::tuple(t.layer, t.order, -t.distance); });
  return triangles_;
}

void DrawList::AddClipped(std::span<const ClipVertex, 3> corners, float distance) {
  const auto emit = [&](const ClipVertex& a, const ClipVertex& b, const ClipVertex& c) {
    // The near and far planes together already ensure that w is not negative. This drops the zero
    // that is left, by which `ToScreen` would divide.
    if (std::min({a.position.w, b.position.w, c.position.w}) <= 0) return;
    const std::array on_screen{ToScreen(a), ToScreen(b), ToScreen(c)};
    if (paints_.back().cull_back && RunsAnticlockwise(on_screen)) return;
    triangles_.push_back({on_screen, paints_.size() - 1, order_.layer, order_.order, distance});
  };
  const auto inside = [](const ClipVertex& corner) {
    return std::ranges::all_of(kClipPlanes,
                               [&](const Vector4& plane) { return glm::dot(plane, corner.position) >= 0; });
  };
  if (std::ranges::all_of(corners, inside)) return emit(corners[0], corners[1], corners[2]);

  std::vector<ClipVertex> polygon(corners.begin(), corners.end());
  // Each plane cuts what the one before it left, walking the edges in order so that the outline
  // stays convex and keeps its direction.
  for (const Vector4& plane : kClipPlanes) {
    const std::vector<ClipVertex> uncut = std::exchange(polygon, {});
    for (std::size_t i = 0; i < uncut.size(); ++i) {
      const ClipVertex& next = uncut[(i + 1) % uncut.size()];
      const float here = glm::dot(plane, uncut[i].position), there = glm::dot(plane, next.position);
      if (here >= 0) polygon.push_back(uncut[i]);
      // The edge crosses the plane here. With products 3 and -1 the cut lies at 3 / 4 = 0.75 of
      // the way, where the product is 0.
      if ((here >= 0) != (there >= 0)) polygon.push_back(uncut[i].Towards(next, here / (here - there)));
    }
  }
  // A fan from the first corner: five corners make three triangles, and fewer than three make
  // none.
  for (std::size_t i = 2; i < polygon.size(); ++i) emit(polygon[0], polygon[i - 1], polygon[i]);
}

Vertex DrawList::ToScreen(const ClipVertex& vertex) const {
  // From -1..1 to pixels: on a screen 800 wide, x / w = -0.5 lands at 200, and the guard band
  // reaches from -800 to 1600.
  Vector2 point = (Vector2(vertex.position) / vertex.position.w + 1.0f) / 2.0f * screen_size_;
  if (paints_.back().snap) point = SnapToPixel(point);
  return {{point, 0}, vertex.uv, vertex.color};
}

}  // namespace host
