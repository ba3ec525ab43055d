/*
 * Play stores the curve and starts the clock, and each Update then writes the curve's value into
 * the image's alpha.
 */
#include "cutscene/script/background_fade.h"

#include "host/base/type.h"
#include "host/scene/scene_object.h"

namespace Corvane::Cutscence {

void BackgroundFade::Describe(host::Type<BackgroundFade>& type) { type.Method("Play", &BackgroundFade::Play); }

void BackgroundFade::Play(float delay, host::AnimationCurve curve, bool fadeOut) {
  _curve = std::move(curve);
  _fadeOut = fadeOut;
  _clock.Start(delay);
}

void BackgroundFade::Awake() { _image = Owner().GetComponent<host::Image>(); }

void BackgroundFade::Update() {
  if (!_clock.IsRunning() || !_image) return;
  const float value = _curve.Evaluate(_clock.Tick());
  host::Color color = _image->GetColor();
  // Red, green and blue are kept. A curve value of 0.25 gives alpha 0.25, or 0.75 when fading out.
  color.a = _fadeOut ? 1 - value : value;
  _image->SetColor(color);
}

}  // namespace Corvane::Cutscence
