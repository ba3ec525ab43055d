#pragma once

#include "host/gui/image.h"

/// An image that never samples the outermost texels of its sprite, which its neighbours in an atlas bleed into. It is
/// one quad, whatever its image type. Main thread only.
class AtlasImage final : public host::Image {
  void PopulateMesh(host::UIMesh& mesh) override;
};

/// The size of one texel of the sprite, in texture coordinates.
host::Vector2 TexelOf(const host::Sprite& sprite);

/// The sprite's outer texture coordinates, pulled in by that many texels on every side.
host::Rect InsetUV(const host::Sprite& sprite, float texels);
