/*
 * Supplies the plane, box and rectangle arithmetic for rays, bounds and clipping.
 */
#include "host/graphics/geometry.h"

#include "host/base/type.h"

namespace host {

void Ray::Describe(Type<Ray>& type) {
  type.Authored("origin", &Ray::origin);
  type.Authored("direction", &Ray::direction);
}

std::optional<float> Ray::DistanceToPlane(Vector3 point, Vector3 normal) const {
  // A parallel ray divides by zero, and the check for finite values refuses the result. From y = 4
  // along (0, -2, 0), the plane y = 0 is at 2, counted in lengths of the direction.
  const float distance = glm::dot(point - origin, normal) / glm::dot(direction, normal);
  return std::isfinite(distance) && distance >= 0 ? std::optional(distance) : std::nullopt;
}

void Bounds::Describe(Type<Bounds>& type) {
  type.Authored("min", &Bounds::min);
  type.Authored("max", &Bounds::max);
}

Bounds Bounds::Around(std::span<const Vector3> points) {
  if (points.empty()) return {};
  Bounds bounds{points.front(), points.front()};
  for (const Vector3& point : points) bounds.Include(point);
  return bounds;
}

void Bounds::Include(Vector3 point) {
  min = glm::min(min, point);
  max = glm::max(max, point);
}

bool Bounds::Intersects(const Bounds& other) const {
  return glm::all(glm::lessThanEqual(min, other.max)) && glm::all(glm::lessThanEqual(other.min, max));
}

Bounds Bounds::Transformed(const Matrix4& matrix) const {
  const Vector3 center = MultiplyPoint(matrix, Center());
  Vector3 reach;
  // Adds up how far each turned half edge reaches along the axes. A 2 by 2 square turned by 45
  // degrees reaches about 0.71 + 0.71 = 1.41.
  for (int axis = 0; axis < 3; ++axis) reach += glm::abs(Vector3(matrix[axis])) * (Size()[axis] / 2);
  return {center - reach, center + reach};
}

Rect Intersection(const Rect& a, const Rect& b) {
  const Vector2 min = glm::max(a.Min(), b.Min());
  // Rectangles that lie apart give an empty one, not a negative size.
  return Rect::FromCorners(min, glm::max(min, glm::min(a.Max(), b.Max())));
}

}  // namespace host
