/*
 * Samples the path of its object and draws it as a smoothed ribbon in the mesh of a separate
 * object. While emission lasts, Update drops expired points, adds or moves the newest one, turns
 * the points into cross-sections and rebuilds the mesh from them. Section k belongs to point k,
 * and both run oldest first, while the vertices are written newest first. Start must have made the
 * trail object before anything is drawn; until then points are merely collected.
 */
#include "presentation/trails/smoothed_trail_renderer.h"

#include <algorithm>
#include <cmath>

#include "host/base/game_time.h"
#include "host/base/log.h"
#include "host/base/type.h"
#include "host/graphics/camera.h"
#include "host/graphics/mesh_renderer.h"
#include "presentation/trails/trail_util.h"

namespace {

using host::Time;
using host::Vector3;

constexpr int kMaxVertices = 4 * SmoothedTrailRenderer::MAX_NUM_QUADS;
/// One segment of the spline needs this many.
constexpr int kControlPoints = 4;

}  // namespace

void SmoothedTrailRenderer::Describe(host::Type<SmoothedTrailRenderer>& type) {
  using Self = SmoothedTrailRenderer;
  type.AuthoredField("emit", &Self::emit);
  type.Authored("emitTime", &Self::emitTime);
  type.Authored("trailPrefab", &Self::trailPrefab);
  type.Authored("lifeTime", &Self::lifeTime);
  type.Authored("lookAtCamera", &Self::lookAtCamera);
  type.Authored("colGrad", &Self::colGrad);
  type.Authored("widthCurve", &Self::widthCurve);
  type.Authored("scale", &Self::scale);
  type.Authored("uvLengthScale", &Self::uvLengthScale);
  type.Authored("minVertexDistance", &Self::minVertexDistance);
  type.Authored("maxVertexDistance", &Self::maxVertexDistance);
  type.Authored("maxAngle", &Self::maxAngle);
  type.Authored("vSubdiv", &Self::vSubdiv);
  type.Authored("uSubdiv", &Self::uSubdiv);
  type.Authored("autoDestruct", &Self::autoDestruct);
}

void SmoothedTrailRenderer::OnEnable() {
  emit = true;
  emitTime = lifeTime;
  // Start sets the mesh before trailGo, so a live trailGo means there is a mesh to clear. Clearing
  // it first keeps the previous ribbon from showing again.
  if (!trailGo) return;
  mesh->Clear();
  trailGo->SetActive(true);
}

void SmoothedTrailRenderer::Start() {
  lastPosition = GetTransform().Position();
  emitTime = lifeTime;
  if (!trailPrefab || !trailPrefab->GetComponent<host::MeshRenderer>()) {
    return host::Log::Error("[SmoothedTrailRenderer]'{}' needs a trailPrefab with a mesh renderer", Name());
  }
  host::SceneObject& trail = trailPrefab->Instantiate();
  // Points are stored in world space and used directly as vertices, so the trail object must not
  // move, turn or scale them.
  trail.GetTransform().SetLocalPosition({});
  trail.GetTransform().SetLocalRotation({});
  trail.GetTransform().SetLocalScale(Vector3(1));
  auto* const renderer = trail.GetComponent<host::MeshRenderer>();
  if (!renderer) return;
  mesh = renderer->OwnMesh();
  trailGo = trail;
}

void SmoothedTrailRenderer::Update() {
  if (emit) {
    // With a lifeTime of 0.1 and frames of 0.04 seconds, 0.06 and 0.02 are left after two frames,
    // and the third ends the emission.
    emitTime -= Time::DeltaTime();
    emit = emitTime > 0;
  }
  if (!emit) {
    if (trailGo) autoDestruct ? trailGo->Destroy() : trailGo->SetActive(false);
    return;
  }
  const host::Camera* const camera = host::Camera::Main();
  if (!camera) return;
  RecyclePoints();
  GeneratePoint();
  // The limits on the subdivisions also protect the divisions further on: GenerateSections divides
  // by both, and AddLane by vSubdiv - 1.
  if (!trailGo || std::ssize(points) < kControlPoints || vSubdiv < 2 || uSubdiv < 1) return;
  GenerateSections(camera->GetTransform().Position());
  GenerateMesh();
}

void SmoothedTrailRenderer::OnDisable() {
  // Otherwise the next emission would be joined to the old path.
  points.clear();
  if (trailGo) trailGo->SetActive(false);
}

// The newest of the expired points stays, as the end of the tail.
void SmoothedTrailRenderer::RecyclePoints() {
  const double now = Time::Now();
  const auto live =
      std::ranges::find_if(points, [&](const Point& point) { return now - point.timeCreated < lifeTime; });
  // With a lifeTime of 0.1, ages 0.3, 0.2 and 0.05 lose only the first point. When all have
  // expired nothing is erased here.
  if (live != points.end() && live != points.begin()) points.erase(points.begin(), std::prev(live));
}

void SmoothedTrailRenderer::GeneratePoint() {
  const Point here{Time::Now(), GetTransform().Position(), GetTransform().Up()};
  const float distance = glm::distance(lastPosition, here.position);
  // Distance counts from where the last point was added, so small moves add up: with a minimum of
  // 0.1, steps of 0.04 pass it on the third. The size test must come before HasTurned, which needs
  // three points.
  if (distance > minVertexDistance && (points.size() < 3 || distance > maxVertexDistance || HasTurned())) {
    points.push_back(here);
    lastPosition = here.position;
  } else if (!points.empty()) {
    // Until a new point is due, the newest one follows the emitter and takes the current time.
    points.back() = here;
  }
}

bool SmoothedTrailRenderer::HasTurned() const {
  const auto last = std::span(points).last<3>();
  const Vector3 before = last[1].position - last[0].position;
  const Vector3 after = last[2].position - last[1].position;
  // Steps of (1, 0, 0) and (1, 1, 0) give a cross length of 1 and a dot of 1, so 45 degrees.
  // Coinciding points give 0, not an invalid number.
  return glm::degrees(std::atan2(glm::length(glm::cross(before, after)), glm::dot(before, after))) > maxAngle;
}

void SmoothedTrailRenderer::GenerateSections(Vector3 eye) {
  sections.clear();
  // Keeps the mesh within kMaxVertices: 2048 / 4 / 3 + 1 allows 171 sections, hence 168 segments
  // and 168 * 3 * 4 = 2016 vertices.
  const int used = std::min(kMaxVertices / vSubdiv / uSubdiv + 1, static_cast<int>(points.size()));
  for (int k = 0; k < used; ++k) {
    const Point& point = points[k];
    // The oldest point has no older neighbour, so it shares the tangent of the point after it.
    const int older = std::max(k - 1, 0);
    const Vector3 tangent = points[older].position - points[older + 1].position;
    const Vector3 side = lookAtCamera ? host::Normalized(glm::cross(tangent, eye - point.position)) : point.direction;
    // Halved because the section extends by this much to both sides of its centre.
    sections.push_back({point.position, side * (widthCurve.Evaluate(Age(point.timeCreated)) * scale / 2)});
  }
}

void SmoothedTrailRenderer::GenerateMesh() {
  mesh->Clear();
  const int segments = static_cast<int>(sections.size()) - kControlPoints + 1;
  if (segments < 1) return;
  const int length = segments * uSubdiv;
  for (int lane = 0; lane < vSubdiv; ++lane) AddLane(lane, length);
  for (int lane = 0; lane < vSubdiv - 1; ++lane) {
    // Lanes lie one after another, so s + length is the same place in the next lane. Stopping one
    // short keeps a quad from joining the end of a lane to the start of the next. With a length of
    // 3, s = 0 gives the triangles 0, 1, 3 and 1, 4, 3.
    for (int s = lane * length; s < (lane + 1) * length - 1; ++s) {
      mesh->triangles.insert(mesh->triangles.end(), {s, s + 1, s + length, s + 1, s + length + 1, s + length});
    }
  }
  mesh->RecalculateBounds();
}

// Newest first. The newest and the oldest section only steer the spline.
void SmoothedTrailRenderer::AddLane(int lane, int lane_length) {
  // Four lanes lie at 1, 1/3, -1/3 and -1 times the side.
  const float across = 1 - 2.0f * static_cast<float>(lane) / static_cast<float>(vSubdiv - 1);
  const auto at = [&](int k) { return sections[k].centre + sections[k].side * across; };
  const int newest = static_cast<int>(sections.size()) - 1;
  for (int a = newest; a >= kControlPoints - 1; --a) {
    // All segments but the first take their times from one point further on; the authored looks were made with that.
    const int timed = std::min(a, newest - 1);
    for (int step = 0; step < uSubdiv; ++step) {
      // Stays below 1, as the next segment starts at that place.
      const float u = static_cast<float>(step) / static_cast<float>(uSubdiv);
      const float age = Age(glm::mix(points[timed].timeCreated, points[timed - 1].timeCreated, double{u}));
      const float v = static_cast<float>(mesh->VertexCount()) / static_cast<float>(lane_length * vSubdiv);
      mesh->vertices.push_back(TrailUtil::CatmullRomPoint(at(a), at(a - 1), at(a - 2), at(a - 3), u));
      mesh->colors.push_back(colGrad.Evaluate(age));
      mesh->uv.emplace_back(age * uvLengthScale, v);
    }
  }
}

float SmoothedTrailRenderer::Age(double time) const {
  // Subtracting in double before narrowing keeps short ages exact when the clock is large. The
  // expired point kept as the tail's end is clamped to 1.
  return host::Clamp01(static_cast<float>(Time::Now() - time) / lifeTime);
}
