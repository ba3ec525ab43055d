/*
 * Finds where a ray first meets a box or a mesh. Enabling a collider puts it in a shared list,
 * which the scene-wide cast walks, giving each collider the nearest distance so far as its limit.
 * The collider takes the ray into its own space, lets its shape intersect it there, and brings the
 * hit back to the world.
 */
#include "host/graphics/collider.h"

#include <limits>

#include "host/base/type.h"
#include "host/base/world.h"
#include "host/graphics/mesh_renderer.h"
#include "host/scene/scene_object.h"

namespace host {
namespace {

constexpr float kInfinity = std::numeric_limits<float>::infinity();
/// Keeps rounding from letting a ray slip between two triangles, or past flat bounds.
constexpr float kSlack = 1e-4f;

struct Colliders {
  // Plain pointers that own nothing: an entry is good only until `OnDisable` takes it out.
  std::vector<Collider*> running;
};

/// Where a line enters a box, which may be behind its origin, and where it leaves.
struct Crossing {
  float enter = -kInfinity;
  float leave = kInfinity;
  Vector3 normal;
};

// Narrows the line, axis by axis, to the stretch between the box's two faces. A box from -1 to 1
// and a ray from x = -3 along +x give low 2 and high 4, so it enters at 2 with the normal (-1, 0,
// 0) and leaves at 4.
std::optional<Crossing> Cross(const Ray& ray, const Bounds& box) {
  Crossing crossing;
  for (int axis = 0; axis < 3; ++axis) {
    const float low = box.min[axis] - ray.origin[axis], high = box.max[axis] - ray.origin[axis];
    const float speed = ray.direction[axis];
    // Dividing would give infinity, or NaN on a face. A line parallel to these faces is either
    // outside them throughout or not limited by them.
    if (speed == 0) {
      if (low > 0 || high < 0) return std::nullopt;
      continue;
    }
    const float enter = (speed > 0 ? low : high) / speed;
    if (enter > crossing.enter) {
      crossing.enter = enter;
      crossing.normal = {};
      crossing.normal[axis] = -glm::sign(speed);
    }
    crossing.leave = std::min(crossing.leave, (speed > 0 ? high : low) / speed);
  }
  return crossing.enter <= crossing.leave ? std::optional(crossing) : std::nullopt;
}

std::optional<RaycastHit> HitTriangle(const Ray& ray, const Mesh& mesh, int triangle) {
  const std::size_t a = mesh.triangles[3 * triangle], b = mesh.triangles[3 * triangle + 1],
                    c = mesh.triangles[3 * triangle + 2];
  const std::size_t highest = std::max({a, b, c});
  // A negative index has become a huge unsigned one, so this test refuses it too.
  if (highest >= mesh.vertices.size()) return std::nullopt;
  const Vector3 ab = mesh.vertices[b] - mesh.vertices[a], ac = mesh.vertices[c] - mesh.vertices[a];
  const Vector3 normal = glm::cross(ab, ac);
  // Positive only when the ray runs against the normal. It is zero for a parallel ray or a
  // triangle without area, and the negated test below also turns away NaN.
  const float approach = -glm::dot(ray.direction, normal);
  if (!(approach > 0)) return std::nullopt;

  const Vector3 offset = ray.origin - mesh.vertices[a];
  const Vector3 across = glm::cross(offset, ray.direction);
  // The weights of b and c at the hit. For a = (0, 0, 0), b = (1, 0, 0), c = (0, 1, 0) and a ray
  // from (0.25, 0.5, 2) along -z they are 0.25 and 0.5, which leaves 0.25 for a.
  const float share_b = glm::dot(ac, across) / approach, share_c = -glm::dot(ab, across) / approach;
  const float share_a = 1 - share_b - share_c;
  const float distance = glm::dot(offset, normal) / approach;
  if (!(distance >= 0 && std::min({share_a, share_b, share_c}) >= -kSlack)) return std::nullopt;

  RaycastHit hit{.distance = distance, .normal = glm::normalize(normal), .triangle = triangle};
  if (highest < mesh.uv.size()) hit.uv = mesh.uv[a] * share_a + mesh.uv[b] * share_b + mesh.uv[c] * share_c;
  return hit;
}

}  // namespace

void RaycastHit::Describe(Type<RaycastHit>& type) {
  type.Authored("collider", &RaycastHit::collider);
  type.Authored("distance", &RaycastHit::distance);
  type.Authored("point", &RaycastHit::point);
  type.Authored("normal", &RaycastHit::normal);
  type.Authored("uv", &RaycastHit::uv);
}

void Collider::Describe(Type<Collider>& type) { type.Method("Raycast", &Collider::Raycast); }

std::optional<RaycastHit> Collider::Raycast(const Ray& ray, float max_distance) {
  const Ray unit{ray.origin, Normalized(ray.direction)};
  if (!IsActiveAndEnabled() || unit.direction == Vector3()) return std::nullopt;
  const Matrix4 to_local = GetTransform().WorldToLocal();
  // The local direction must not be normalised. In an object scaled by 2 it has length 0.5, so a
  // surface 3 local units off is at 3 / 0.5 = 6, its distance in the world.
  std::optional<RaycastHit> hit =
      Intersect({MultiplyPoint(to_local, unit.origin), MultiplyVector(to_local, unit.direction)}, max_distance);
  if (hit) {
    hit->collider = this;
    hit->point = unit.PointAt(hit->distance);
    // Normals go by the inverse transpose of the object's matrix, or uneven scale would tilt them
    // off the surface.
    hit->normal = Normalized(MultiplyVector(glm::transpose(to_local), hit->normal));
  }
  return hit;
}

void Collider::OnEnable() { World::Get<Colliders>().running.push_back(this); }

void Collider::OnDisable() { std::erase(World::Get<Colliders>().running, this); }

void BoxCollider::Describe(Type<BoxCollider>& type) {
  type.Authored("center", &BoxCollider::center);
  type.Authored("size", &BoxCollider::size);
  type.Field("Center", &BoxCollider::center);
  type.Field("Size", &BoxCollider::size);
}

std::optional<RaycastHit> BoxCollider::Intersect(const Ray& ray, float max_distance) const {
  const Vector3 reach = glm::abs(size) / 2.0f;
  const std::optional<Crossing> crossing = Cross(ray, {center - reach, center + reach});
  if (!crossing || !(crossing->enter >= 0 && crossing->enter <= max_distance)) return std::nullopt;
  return RaycastHit{.distance = crossing->enter, .normal = crossing->normal};
}

void MeshCollider::Describe(Type<MeshCollider>& type) {
  type.Authored("mesh", &MeshCollider::mesh);
  type.Field("SharedMesh", &MeshCollider::mesh);
}

const Mesh* MeshCollider::Shape() const {
  if (mesh) return mesh.get();
  const MeshRenderer* const renderer = Owner().GetComponent<MeshRenderer>();
  return renderer ? renderer->SharedMesh().get() : nullptr;
}

std::optional<RaycastHit> MeshCollider::Intersect(const Ray& ray, float max_distance) const {
  const Mesh* const shape = Shape();
  // Only a filter: bounds behind the ray or beyond the limit still pass, and the triangles decide.
  if (!shape || !Cross(ray, {shape->bounds.min - kSlack, shape->bounds.max + kSlack})) return std::nullopt;
  std::optional<RaycastHit> nearest;
  for (int triangle = 0; triangle < std::ssize(shape->triangles) / 3; ++triangle) {
    const std::optional<RaycastHit> hit = HitTriangle(ray, *shape, triangle);
    if (hit && hit->distance <= (nearest ? nearest->distance : max_distance)) nearest = hit;
  }
  return nearest;
}

void Physics::Describe(Type<Physics>& type) {
  type.Static("Raycast", [](const Ray& ray, std::optional<float> max_distance, std::optional<int> layer_mask) {
    return Raycast(ray, max_distance.value_or(kInfinity), layer_mask.value_or(kAllLayers));
  });
}

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float max_distance, int layer_mask) {
  std::optional<RaycastHit> nearest;
  for (Collider* collider : World::Get<Colliders>().running) {
    if (!InMask(collider->Owner().Layer(), layer_mask)) continue;
    // The limit is inclusive and already the nearest distance, so whatever comes back can replace
    // it unchecked. At equal distances the later collider wins.
    if (auto hit = collider->Raycast(ray, nearest ? nearest->distance : max_distance)) nearest = std::move(hit);
  }
  return nearest;
}

}  // namespace host
