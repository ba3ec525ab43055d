#pragma once

#include <memory>
#include <optional>

#include "host/graphics/mesh.h"
#include "host/scene/component.h"
#include "host/scene/layers.h"

namespace host {

class Collider;

/// Where a ray met a surface, in the world.
struct RaycastHit {
  static void Describe(Type<RaycastHit>& type);

  Ref<Collider> collider;
  float distance = 0;
  Vector3 point;
  Vector3 normal;
  /// The mesh's texture coordinate there, and the number of its triangle. Zero and -1 for a box.
  Vector2 uv;
  int triangle = -1;
};

/// A shape that rays can hit while it is running. Only its outside counts: a ray that starts within a box, or meets a
/// triangle from behind, passes. Casting allocates nothing. Main thread only.
class Collider : public Component {
 public:
  static void Describe(Type<Collider>& type);

  /// The ray's direction may have any length; distances are in world units.
  std::optional<RaycastHit> Raycast(const Ray& ray, float max_distance);

 private:
  /// All in the object's own space, with distances in lengths of the ray's direction.
  virtual std::optional<RaycastHit> Intersect(const Ray& ray, float max_distance) const = 0;

  void OnEnable() override;
  void OnDisable() override;
};

class BoxCollider final : public Collider {
 public:
  static void Describe(Type<BoxCollider>& type);

  Vector3 center;
  Vector3 size{1};

 private:
  std::optional<RaycastHit> Intersect(const Ray& ray, float max_distance) const override;
};

class MeshCollider final : public Collider {
 public:
  static void Describe(Type<MeshCollider>& type);

  /// Its own mesh, or else that of the renderer beside it; null when there is neither. Its bounds must be up to date.
  const Mesh* Shape() const;

  std::shared_ptr<Mesh> mesh;

 private:
  std::optional<RaycastHit> Intersect(const Ray& ray, float max_distance) const override;
};

/// Ray casts against the whole scene. Main thread only.
class Physics {
 public:
  static void Describe(Type<Physics>& type);

  /// The nearest hit among the running colliders on those layers.
  static std::optional<RaycastHit> Raycast(const Ray& ray, float max_distance, int layer_mask = kAllLayers);
};

}  // namespace host
