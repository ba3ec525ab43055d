#pragma once

#include <vector>

#include "host/graphics/line_renderer.h"
#include "host/scene/transform.h"

/// The curve of three control points. Any thread.
class BezierUtils {
 public:
  /// The curve is quadratic, whatever the name says.
  static host::Vector3 CalculateCubicBezierPoint(float t, host::Vector3 p0, host::Vector3 p1, host::Vector3 p2) {
    return (1 - t) * (1 - t) * p0 + 2 * (1 - t) * t * p1 + t * t * p2;
  }

  /// The far end of each of that many even steps, so without `p0` itself. Each is logged.
  static std::vector<host::Vector3> GetBeizerList(int segmentNum, host::Vector3 p0, host::Vector3 p1, host::Vector3 p2);
};

/// Keeps a line on the curve of three transforms, leaving out the first of them. Main thread only.
class Bezier final : public host::Component {
 public:
  static constexpr auto& CalculateCubicBezierPoint = BezierUtils::CalculateCubicBezierPoint;

  static void Describe(host::Type<Bezier>& type);

  /// Without three control points, or without segments, the line stays as it is.
  void DrawCurve();

  std::vector<host::Ref<host::Transform>> controlPoints;
  /// By default the one beside it.
  host::Ref<host::LineRenderer> lineRenderer;
  int layerOrder = 0;
  int _segmentNum = 0;

 private:
  void Start() override;
  void Update() override { DrawCurve(); }

  bool HasControlPoints() const {
    return controlPoints.size() >= 3 && controlPoints[0] && controlPoints[1] && controlPoints[2];
  }
};
