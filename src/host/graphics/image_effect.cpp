/*
 * Asks for a material in each draw phase between OnEnable and OnDisable, and keeps the answer for
 * AppliedMaterial.
 */
#include "host/graphics/image_effect.h"

#include "host/graphics/camera.h"
#include "host/scene/frame_loop.h"
#include "host/scene/scene_object.h"

namespace host {

void ImageEffect::OnEnable() {
  drawing_ = FrameLoop::Subscribe(FramePhase::Draw, Guarded(this, &ImageEffect::RunPass));
}

void ImageEffect::OnDisable() {
  FrameLoop::Unsubscribe(FramePhase::Draw, drawing_);
  applied_ = nullptr;
}

void ImageEffect::RunPass() {
  // Looked up on each pass, so a camera added, removed or switched off in between is noticed.
  const Camera* const camera = Owner().GetComponent<Camera>();
  applied_ = camera && camera->IsActiveAndEnabled() ? OnRenderImage() : nullptr;
}

}  // namespace host
