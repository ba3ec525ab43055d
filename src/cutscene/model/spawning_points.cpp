/*
 * Draws each kind of marker as a sphere of radius 0.5 at its own position, red for a point within
 * a scene set and green for the place of a whole cutscene.
 */
#include "cutscene/model/spawning_points.h"

#include "host/scene/transform.h"

namespace Corvane::Cutscence {
namespace {

constexpr float kMarkerRadius = 0.5f;
constexpr host::Color kRed{1, 0, 0, 1};
constexpr host::Color kGreen{0, 1, 0, 1};

void DrawMarker(host::Gizmos& gizmos, const host::Component& marker, host::Color color) {
  gizmos.color = color;
  gizmos.DrawSphere(marker.GetTransform().Position(), kMarkerRadius);
}

}  // namespace

void SpawningPoint::OnDrawGizmos(host::Gizmos& gizmos) { DrawMarker(gizmos, *this, kRed); }

void CutsceneSpawningPoint::OnDrawGizmos(host::Gizmos& gizmos) { DrawMarker(gizmos, *this, kGreen); }

}  // namespace Corvane::Cutscence
