#pragma once

#include "host/graphics/renderer.h"

namespace host {

/// Draws the particles of the system on its object, as quads that face the camera. Main thread only.
class ParticleSystemRenderer final : public Renderer {
 private:
  void Submit(DrawList& list, const Paint& paint) override;
};

}  // namespace host
