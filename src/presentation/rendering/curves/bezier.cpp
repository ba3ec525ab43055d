/*
 * Samples a quadratic curve at even steps, either into a returned list or, once a frame, straight
 * into a line renderer. Both start one step in, so the last control point is reached and the first
 * is not.
 */
#include "presentation/rendering/curves/bezier.h"

#include "host/base/log.h"
#include "host/base/type.h"
#include "host/scene/scene_object.h"

std::vector<host::Vector3> BezierUtils::GetBeizerList(int segmentNum, host::Vector3 p0, host::Vector3 p1,
                                                      host::Vector3 p2) {
  std::vector<host::Vector3> points;
  // With 4 segments t is 0.25, 0.5, 0.75 and 1. A count of zero or less gives an empty list.
  for (int i = 0; i < segmentNum; ++i) {
    const host::Vector3 point = points.emplace_back(CalculateCubicBezierPoint((i + 1.0f) / segmentNum, p0, p1, p2));
    host::Log::Info("({}, {}, {})", point.x, point.y, point.z);
  }
  return points;
}

void Bezier::Describe(host::Type<Bezier>& type) {
  type.Authored("controlPoints", &Bezier::controlPoints);
  type.Authored("lineRenderer", &Bezier::lineRenderer);
  type.Authored("layerOrder", &Bezier::layerOrder);
  type.Authored("_segmentNum", &Bezier::_segmentNum);
}

void Bezier::DrawCurve() {
  if (!lineRenderer || _segmentNum <= 0 || !HasControlPoints()) return;
  const host::Vector3 p0 = controlPoints[0]->Position(), p1 = controlPoints[1]->Position(),
                      p2 = controlPoints[2]->Position();
  lineRenderer->SetPositionCount(_segmentNum);
  for (int i = 0; i < _segmentNum; ++i)
    lineRenderer->SetPosition(i, CalculateCubicBezierPoint((i + 1.0f) / _segmentNum, p0, p1, p2));
}

void Bezier::Start() {
  // Only logged: DrawCurve tests the points again each frame, so points assigned later still give
  // a curve.
  if (!HasControlPoints()) host::Log::Error("[Bezier] {} needs three control points", Name());
  if (!lineRenderer) lineRenderer = Owner().GetComponent<host::LineRenderer>();
  lineRenderer->SetSortingLayer(layerOrder);
}
