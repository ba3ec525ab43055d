#pragma once

#include <span>
#include <vector>

#include "host/base/maths.h"

// The geometry of shaped images. A polygon is closed from its last point back to its first. Any thread.

using Polygon = std::vector<host::Vector2>;

class ImageUtil {
 public:
  using Point = host::Vector2;

  /// By the even-odd rule.
  static bool Contains(const Polygon& polygon, Point p);
  /// The ends may come in either order, and count.
  static bool Between(float x, float a, float b);
  /// Where the segments p1-p2 and p3-p4 cross. Parallel ones do not.
  static bool GetIntersection(Point p1, Point p2, Point p3, Point p4, Point& ip);
  /// The convex outline of what the two have in common, which is exact for convex polygons. False when that is nothing.
  static bool PolygonClip(const Polygon& a, const Polygon& b, Polygon& result);
};

class EdgeUtil {
 public:
  /// Clockwise from the leftmost point, with which it also ends. Repeated points and those on a straight run are left
  /// out.
  static Polygon CreateConvexOutside(Polygon points);
};

/// Cuts a polygon into triangles by clipping its ears.
class Triangulator {
 public:
  explicit Triangulator(Polygon points) : m_points(std::move(points)) {}

  /// Three indices for each triangle, clockwise. Of a polygon that crosses itself, as many as could be cut off.
  std::vector<int> Triangulate() const;
  /// Positive for a counter-clockwise polygon.
  float Area() const;
  /// Whether the corner at `v` of the remaining points `V` is an ear.
  bool Snip(int u, int v, int w, std::span<const int> V) const;
  /// For a counter-clockwise triangle; its edges count as inside.
  static bool InsideTriangle(host::Vector2 A, host::Vector2 B, host::Vector2 C, host::Vector2 P);

 private:
  Polygon m_points;
};
