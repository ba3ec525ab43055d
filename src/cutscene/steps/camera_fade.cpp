/*
 * Fades a camera's picture through one number on the shared material. Play only stores the fade
 * and starts the clock; while that runs, Update writes the curve's value into the material, and
 * the drawing reads it back to tint a quad over the whole screen.
 */
#include "cutscene/steps/camera_fade.h"

#include "host/graphics/draw_list.h"

namespace Corvane::Cutscence::Controllers {
namespace {

constexpr std::string_view kForce = "_Force";

}  // namespace

void CameraFade::Play(float delay, host::Color color, std::shared_ptr<host::Material> material,
                      host::AnimationCurve curve, bool fadeOut) {
  _material = std::move(material);
  _color = color;
  _curve = std::move(curve);
  _fadeOut = fadeOut;
  _clock.Start(delay);
}

void CameraFade::Update() {
  if (!_clock.IsRunning()) return;
  const float progress = _clock.Tick();
  // One second into a fade of four, progress is 0.25, so the curve is read at 0.25, or at 0.75
  // when fading out.
  if (_material) _material->SetFloat(kForce, _curve.Evaluate(_fadeOut ? 1 - progress : progress));
}

void CameraFade::OnDestroy() {
  if (_material) _material->SetFloat(kForce, 0);
}

void CameraFade::OnCameraDrawn(host::DrawList& screen) {
  const float force = _material ? host::Clamp01(_material->GetFloat(kForce)) : 0;
  if (force == 0) return;
  host::Paint paint = host::Paint::From(_material.get());
  paint.tint = paint.tint * host::Color{_color.r, _color.g, _color.b, force};
  screen.AddQuad(host::Rect::FromCorners({}, host::ScreenSize()), host::kWholeTexture, host::Matrix4(1), paint);
}

}  // namespace Corvane::Cutscence::Controllers
