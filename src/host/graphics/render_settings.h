#pragma once

#include <limits>
#include <optional>

#include "host/graphics/material.h"

namespace host {

enum class ShadowQuality { Off, HardOnly, HardAndSoft };
enum class ShadowResolution { Low, Medium, High };
enum class ShadowProjection { CloseFit, StableFit };
enum class ShadowmaskMode { Shadowmask, DistanceShadowmask };

/// What the game asks of the renderer as a whole, kept as state. Main thread only.
struct RenderSettings {
  struct Resolution {
    bool operator==(const Resolution&) const = default;

    int width = 0;
    int height = 0;
    bool full_screen = true;
  };

  static RenderSettings& Current();

  /// Of the picture before it is stretched over the screen, whose own size stays as it is. None is the screen's.
  std::optional<Resolution> resolution;
  ShadowQuality shadows = ShadowQuality::HardAndSoft;
  ShadowResolution shadow_resolution = ShadowResolution::Medium;
  ShadowProjection shadow_projection = ShadowProjection::StableFit;
  ShadowmaskMode shadowmask_mode = ShadowmaskMode::DistanceShadowmask;
  int maximum_shader_lod = std::numeric_limits<int>::max();
  /// The values that every shader sees.
  ShaderProperties shader_globals;
};

}  // namespace host
