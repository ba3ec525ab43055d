/*
 * Builds one world-space mesh of camera-facing quads, one for each particle, and hands it to the
 * draw list in a single call.
 */
#include "host/motion/particle_system_renderer.h"

#include "host/graphics/camera.h"
#include "host/motion/particle_system.h"
#include "host/scene/scene_object.h"

namespace host {

void ParticleSystemRenderer::Submit(DrawList& list, const Paint& paint) {
  const auto* const system = Owner().GetComponent<ParticleSystem>();
  if (!system || system->Particles().empty()) return;
  const Matrix4 to_world = system->world_space ? Matrix4() : GetTransform().LocalToWorld();
  const Quaternion facing = list.GetCamera() ? list.GetCamera()->GetTransform().Rotation() : Quaternion();
  // With the sign kept, a mirrored object would show its quads upside down.
  const float scale = std::abs(GetTransform().WorldScale().x);

  std::vector<Vertex> vertices;
  std::vector<int> indices;
  for (const ParticleSystem::Particle& particle : system->Particles()) {
    const float life = particle.age / particle.lifetime;
    const float size = particle.size * system->size_over_lifetime.Evaluate(life) * scale;
    const Color color = particle.color * system->color_over_lifetime.Evaluate(life);
    const Vector3 centre = MultiplyPoint(to_world, particle.position);
    const Quaternion turn = facing * glm::angleAxis(-particle.rotation, kForward);
    // This quad's corners are not appended yet, so the vertex count is the index of its first; the
    // second particle gets 4, 5, 6, 4, 6, 7.
    for (const int corner : {0, 1, 2, 0, 2, 3}) indices.push_back(static_cast<int>(vertices.size()) + corner);
    for (const Vector2& uv : {Vector2(0, 0), Vector2(0, 1), Vector2(1, 1), Vector2(1, 0)}) {
      // Taking 0.5 off centres the quad: with size 2, the corner (0, 1) lies at (-1, 1) before the
      // turn.
      vertices.push_back({centre + turn * Vector3((uv - 0.5f) * size, 0), uv, color});
    }
  }
  list.Add(vertices, indices, Matrix4(), paint);
}

}  // namespace host
