#pragma once

#include <span>
#include <stdexcept>

#include "host/base/maths.h"

/// The spline arithmetic of the trails. Any thread.
struct TrailUtil {
  /// The uniform Catmull-Rom spline from `p1` (t = 0) to `p2` (t = 1).
  static host::Vector3 CatmullRomPoint(host::Vector3 p0, host::Vector3 p1, host::Vector3 p2, host::Vector3 p3,
                                       float t) {
    const host::Vector3 square = 2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3;
    const host::Vector3 cube = -p0 + 3.0f * p1 - 3.0f * p2 + p3;
    return p1 + 0.5f * t * (p2 - p0 + t * (square + t * cube));
  }

  /// Over the last four points. Throws `std::out_of_range` for fewer.
  static host::Vector3 CatmullRomPointList(std::span<const host::Vector3> list, float t) {
    if (list.size() < 4) throw std::out_of_range("a spline needs four points");
    const auto p = list.last<4>();
    return CatmullRomPoint(p[0], p[1], p[2], p[3], t);
  }

  static float DistanceSquare(host::Vector3 a, host::Vector3 b) { return glm::dot(a - b, a - b); }
};
