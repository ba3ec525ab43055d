#pragma once

#include <optional>
#include <span>

#include "host/base/maths.h"
#include "host/base/object.h"

// Small shapes, as plain values. Any thread may use them.
namespace host {

struct Ray {
  static void Describe(Type<Ray>& type);

  Vector3 PointAt(float distance) const { return origin + direction * distance; }
  /// How far along the ray a plane lies; none when it is parallel or behind the origin.
  std::optional<float> DistanceToPlane(Vector3 point, Vector3 normal) const;

  Vector3 origin;
  /// Of unit length.
  Vector3 direction = kForward;
};

/// A box along the axes.
struct Bounds {
  static void Describe(Type<Bounds>& type);

  /// The smallest that holds the points; an empty one at the origin when there are none.
  static Bounds Around(std::span<const Vector3> points);

  Vector3 Center() const { return (min + max) / 2.0f; }
  Vector3 Size() const { return max - min; }
  void Include(Vector3 point);
  bool Intersects(const Bounds& other) const;
  /// The box around this one once the matrix has moved it.
  Bounds Transformed(const Matrix4& matrix) const;

  Vector3 min;
  Vector3 max;
};

/// What two rectangles share; it has no area when they lie apart.
Rect Intersection(const Rect& a, const Rect& b);

}  // namespace host
