#pragma once

#include <memory>

#include "cutscene/steps/fade_clock.h"
#include "host/graphics/camera.h"
#include "host/graphics/material.h"
#include "host/motion/animation_curve.h"

namespace Corvane::Cutscence::Controllers {

/// Covers the picture of the camera beside it with a colour, as thickly as the material's "_Force" says. The material
/// is shared, so one fade's last value holds for every camera until the next fade. Main thread only.
class CameraFade final : public host::Component, public host::CameraEffect {
 public:
  /// The colour's alpha plays no part. Without a material nothing shows.
  void Play(float delay, host::Color color, std::shared_ptr<host::Material> material, host::AnimationCurve curve,
            bool fadeOut);

 private:
  void Update() override;
  void OnDestroy() override;
  void OnCameraDrawn(host::DrawList& screen) override;

  std::shared_ptr<host::Material> _material;
  host::Color _color;
  host::AnimationCurve _curve;
  bool _fadeOut = false;
  FadeClock _clock;
};

}  // namespace Corvane::Cutscence::Controllers
