#pragma once

#include "cutscene/steps/fade_clock.h"
#include "host/gui/image.h"
#include "host/motion/animation_curve.h"

namespace Corvane::Cutscence {

/// Takes the alpha of the image beside it along a curve. Main thread only.
class BackgroundFade final : public host::Component {
 public:
  static void Describe(host::Type<BackgroundFade>& type);

  /// Fading out gives 1 minus the curve's value.
  void Play(float delay, host::AnimationCurve curve, bool fadeOut);

 private:
  void Awake() override;
  void Update() override;

  host::Ref<host::Image> _image;
  host::AnimationCurve _curve;
  bool _fadeOut = false;
  FadeClock _clock;
};

}  // namespace Corvane::Cutscence
