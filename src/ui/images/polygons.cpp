/*
 * Does the plane geometry of shaped images: point tests, clipping and triangulation. Clipping
 * gathers the crossings of the edges and the corners that each polygon has inside the other, then
 * wraps a convex outline around them. Triangulation cuts corners off a list of indices and leaves
 * the points in place. The outline, the ear test and the signed area all depend on the sign of
 * Turn.
 */
#include "ui/images/polygons.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <ranges>

using host::Vector2;

namespace {

constexpr float kTolerance = 1e-6f;
constexpr float kTightTolerance = 1e-8f;

/// Positive when the way from `a` over `b` to `c` turns left.
float Turn(Vector2 a, Vector2 b, Vector2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

Vector2 After(const Polygon& polygon, std::size_t i) { return polygon[(i + 1) % polygon.size()]; }

bool IsUpright(Vector2 from, Vector2 to) { return std::abs(from.x - to.x) < kTolerance; }

float Slope(Vector2 from, Vector2 to) { return (to.y - from.y) / (to.x - from.x); }

/// Extends an outline that so far ends at the first of `points`, keeping only the right turns.
void WrapAround(Polygon& outline, std::ranges::range auto&& points) {
  // Points placed before this pass stay. On the way back this protects the top run, and it
  // guarantees two points for the test below.
  const std::size_t settled = outline.size();
  for (const Vector2& point : points | std::views::drop(1)) {
    while (outline.size() > settled && Turn(outline.end()[-2], outline.back(), point) >= 0) outline.pop_back();
    outline.push_back(point);
  }
}

}  // namespace

bool ImageUtil::Contains(const Polygon& polygon, Point p) {
  bool inside = false;
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const Point a = polygon[i], b = After(polygon, i);
    // Counting one end of an edge but not the other makes a shared corner count once and skips
    // level edges, which would divide by zero. In the square from (0, 0) to (2, 2), the point (1,
    // 0) is inside and (1, 2) is not.
    if ((a.y <= p.y) != (b.y <= p.y) && p.x < a.x + (p.y - a.y) / (b.y - a.y) * (b.x - a.x)) inside = !inside;
  }
  return inside;
}

bool ImageUtil::Between(float x, float a, float b) {
  return (x - a < kTightTolerance && x - b > -kTightTolerance) || (x - b < kTolerance && x - a > -kTightTolerance);
}

bool ImageUtil::GetIntersection(Point p1, Point p2, Point p3, Point p4, Point& ip) {
  ip = {};
  // Swapping the segments leaves the first as the only one that can be upright, so the slope below
  // is finite. Two upright ones count as parallel.
  if (IsUpright(p3, p4)) return !IsUpright(p1, p2) && GetIntersection(p3, p4, p1, p2, ip);

  const float k2 = Slope(p3, p4);
  if (IsUpright(p1, p2)) {
    const float y = p3.y + (p1.x - p3.x) * k2;
    if (!Between(p1.x, p3.x, p4.x) || !Between(y, p1.y, p2.y)) return false;
    ip = {p1.x, y};
    return true;
  }
  const float k1 = Slope(p1, p2);
  if (std::abs(k1 - k2) < kTolerance) return false;
  // For (0, 0)-(2, 2) and (0, 2)-(2, 0) the slopes are 1 and -1, which gives x = 2 / 2 = 1 and
  // then y = 1.
  const float x = (p3.y - p1.y - (p3.x * k2 - p1.x * k1)) / (k1 - k2);
  if (!Between(x, p1.x, p2.x) || !Between(x, p3.x, p4.x)) return false;
  ip = {x, p1.y + k1 * (x - p1.x)};
  return true;
}

bool ImageUtil::PolygonClip(const Polygon& a, const Polygon& b, Polygon& result) {
  result.clear();
  if (a.size() < 3 || b.size() < 3) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    for (std::size_t j = 0; j < b.size(); ++j) {
      if (Point ip; GetIntersection(a[i], After(a, i), b[j], After(b, j), ip)) result.push_back(ip);
    }
  }
  std::ranges::copy_if(a, std::back_inserter(result), [&](Point point) { return Contains(b, point); });
  std::ranges::copy_if(b, std::back_inserter(result), [&](Point point) { return Contains(a, point); });
  result = EdgeUtil::CreateConvexOutside(std::move(result));
  return !result.empty();
}

Polygon EdgeUtil::CreateConvexOutside(Polygon points) {
  // A NaN has no place in an order, and the sort needs one. Sorting in turn brings equal points
  // together for the removal of repeats.
  std::erase_if(points, [](Vector2 point) { return !std::isfinite(point.x) || !std::isfinite(point.y); });
  std::ranges::sort(points, {}, [](Vector2 point) { return std::pair(point.x, point.y); });
  points.erase(std::unique(points.begin(), points.end()), points.end());
  if (points.empty()) return {};

  // Over the top to the right, and back along the bottom.
  Polygon outline{points.front()};
  WrapAround(outline, points);
  WrapAround(outline, points | std::views::reverse);
  return outline;
}

std::vector<int> Triangulator::Triangulate() const {
  std::vector<int> remaining(m_points.size()), triangles;
  std::iota(remaining.begin(), remaining.end(), 0);
  // Snip takes a left turn for a convex corner, so the indices must run counter-clockwise.
  if (Area() <= 0) std::ranges::reverse(remaining);

  int count = static_cast<int>(remaining.size());
  for (int v = count - 1, tries = 2 * count; count > 2;) {
    // Two rounds without finding an ear end the search, which otherwise might never stop. Each ear
    // that is cut renews the allowance.
    if (tries-- <= 0) return triangles;
    const int u = v < count ? v : 0;
    v = (u + 1) % count;
    const int w = (v + 1) % count;
    if (!Snip(u, v, w, remaining)) continue;
    triangles.insert(triangles.end(), {remaining[u], remaining[v], remaining[w]});
    remaining.erase(remaining.begin() + v);
    tries = 2 * --count;
  }
  // Reversing the whole list also reverses each triangle. The square (0, 0), (2, 0), (2, 2), (0,
  // 2) is cut into 3 0 1 and 1 2 3, and becomes 3 2 1 and 1 0 3.
  std::ranges::reverse(triangles);
  return triangles;
}

float Triangulator::Area() const {
  float twice = 0;
  for (std::size_t i = 0; i < m_points.size(); ++i) twice += Turn({}, m_points[i], After(m_points, i));
  return twice / 2;
}

bool Triangulator::Snip(int u, int v, int w, std::span<const int> V) const {
  const Vector2 a = m_points[V[u]], b = m_points[V[v]], c = m_points[V[w]];
  if (Turn(a, b, c) <= 0) return false;
  for (int p = 0; p < std::ssize(V); ++p) {
    if (p != u && p != v && p != w && InsideTriangle(a, b, c, m_points[V[p]])) return false;
  }
  return true;
}

bool Triangulator::InsideTriangle(Vector2 A, Vector2 B, Vector2 C, Vector2 P) {
  return Turn(B, C, P) >= 0 && Turn(C, A, P) >= 0 && Turn(A, B, P) >= 0;
}
