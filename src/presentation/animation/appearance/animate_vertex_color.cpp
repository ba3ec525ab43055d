/*
 * Colours a mesh by its texture coordinates as a life value rises and falls. Start makes the
 * vertices transparent. Each Update first moves the life, then turns it into a ratio of lifetime
 * and recolours the vertices by u, times a second gradient over v if asked.
 */
#include "presentation/animation/appearance/animate_vertex_color.h"

#include "host/base/game_time.h"
#include "host/base/type.h"
#include "host/graphics/mesh_renderer.h"
#include "host/scene/scene_object.h"
#include "presentation/animation/appearance/mesh_utility.h"

namespace Corvane {

void AnimateVertexColor::Describe(host::Type<AnimateVertexColor>& type) {
  type.AuthoredField("emit", &AnimateVertexColor::emit);
  type.Authored("lifetime", &AnimateVertexColor::lifetime);
  type.Authored("speedRatio", &AnimateVertexColor::speedRatio);
  type.Authored("deathRatio", &AnimateVertexColor::deathRatio);
  type.Authored("UGrad", &AnimateVertexColor::UGrad);
  type.Authored("useVGrad", &AnimateVertexColor::useVGrad);
  type.Authored("VGrad", &AnimateVertexColor::VGrad);
}

void AnimateVertexColor::Start() {
  mesh = Owner().GetOrAddComponent<host::MeshRenderer>().OwnMesh();
  MeshUtility::ApplyVertexColor(*mesh, host::kTransparent);
}

void AnimateVertexColor::Update() {
  AdvanceLife(host::Time::DeltaTime());
  const float gradRatio = host::InverseLerp(0, lifetime, currentlife);
  for (std::size_t i = 0; i < std::min(mesh->colors.size(), mesh->uv.size()); ++i) {
    const host::Color along = ColorAlong(mesh->uv[i].x, gradRatio);
    mesh->colors[i] = useVGrad ? along * VGrad.Evaluate(mesh->uv[i].y) : along;
  }
}

void AnimateVertexColor::AdvanceLife(float seconds) {
  lifetime = std::max(lifetime, 0.0f);
  currentlife = std::clamp(currentlife, 0.0f, lifetime);
  // The clamp below stores lifetime itself, so equality can be met exactly. Growth ends one update
  // after full coverage is reached, and fading starts in that same call.
  if (currentlife == lifetime) emit = false;
  const float speed = emit ? speedRatio.Evaluate(currentlife) : -deathRatio;
  currentlife = std::clamp(currentlife + seconds * speed, 0.0f, lifetime);
}

host::Color AnimateVertexColor::ColorAlong(float u, float gradRatio) const {
  if (gradRatio == 0) return host::kTransparent;
  // At ratio 0.5, u = 0.75 lies in the grown part and reads UGrad at 0.5, while u = 0.25 is still
  // transparent.
  if (emit) return gradRatio > 1 - u ? UGrad.Evaluate((1 - u) / gradRatio) : host::kTransparent;
  // At ratio 0.5 it is the reverse: u = 0.75 is transparent and u = 0.25 reads UGrad at 0.5. At
  // ratio 1 both lines read 1 - u for u above 0, so the switch goes without a jump.
  return u > gradRatio ? host::kTransparent : UGrad.Evaluate(1 - u / gradRatio);
}

}  // namespace Corvane
