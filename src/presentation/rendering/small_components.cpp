/*
 * Implements small, independent components that each push a value or two into a material, camera,
 * particle system, gizmo or global shader setting. They share no state, apart from global shader
 * values, which are common to the whole renderer.
 */
#include "presentation/rendering/small_components.h"

#include "host/base/game_time.h"
#include "host/base/type.h"
#include "host/graphics/camera.h"
#include "host/graphics/render_settings.h"
#include "host/graphics/renderer.h"
#include "host/scene/scene_object.h"

void test_uv::Describe(host::Type<test_uv>& type) {
  type.AuthoredField("x1speed", &test_uv::x1speed);
  type.AuthoredField("y1speed", &test_uv::y1speed);
}

void test_uv::OnEnable() {
  // Each enabling starts the scroll again from zero.
  offset = {};
  host::Renderer* const renderer = Owner().GetComponent<host::Renderer>();
  mat = renderer ? renderer->OwnMaterial() : nullptr;
}

void test_uv::Update() {
  // With x1speed 0.5 and a fixed step of 0.02, each frame adds 0.01, so 60 frames scroll by 0.6
  // whatever time they took.
  offset += host::Vector2(x1speed, y1speed) * host::Time::FixedDeltaTime();
  if (mat) mat->SetMainTextureOffset(offset);
}

namespace Corvane::Helpers {

void CubeGizmos::Describe(host::Type<CubeGizmos>& type) {
  type.Authored("_size", &CubeGizmos::_size);
  type.Authored("_color", &CubeGizmos::_color);
}

void CubeGizmos::OnDrawGizmos(host::Gizmos& gizmos) {
  gizmos.color = _color;
  gizmos.DrawCube(GetTransform().Position(), host::Vector3(_size));
}

}  // namespace Corvane::Helpers

void DepthTexture::Start() {
  const host::Ref<host::Camera> cam = Owner().GetComponent<host::Camera>();
  cam->SetRendersDepthTexture(true);
}

void SetGlobalVariable::Describe(host::Type<SetGlobalVariable>& type) {
  type.Authored("TargetProperty", &SetGlobalVariable::TargetProperty);
  type.Authored("SetValue", &SetGlobalVariable::SetValue);
}

void SetGlobalVariable::Start() { host::RenderSettings::Current().shader_globals.SetFloat(TargetProperty, SetValue); }

// Writes 0 and not the value from before Start, so components that name the same property
// overwrite one another.
void SetGlobalVariable::OnDisable() { host::RenderSettings::Current().shader_globals.SetFloat(TargetProperty, 0); }

void ParticleSystemMain::Describe(host::Type<ParticleSystemMain>& type) {
  type.AuthoredField("ps", &ParticleSystemMain::ps);
  type.Method("SetStartRotation", &ParticleSystemMain::SetStartRotation);
}

void ParticleSystemMain::SetStartRotation(float sr) {
  // An authored system wins; otherwise the one on this object is looked up at the first call and
  // kept.
  if (!ps) ps = Owner().GetComponent<host::ParticleSystem>();
  ps->start_rotation = sr;
}
