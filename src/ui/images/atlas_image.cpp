/*
 * Draws the sprite as one quad whose texture coordinates stop two texels short of its edges.
 */
#include "ui/images/atlas_image.h"

void AtlasImage::PopulateMesh(host::UIMesh& mesh) {
  constexpr float kInsetTexels = 2;
  if (!ActiveSprite()) return Image::PopulateMesh(mesh);
  mesh.AddQuad(DrawingRect(PreservesAspect()), GetColor(), InsetUV(*ActiveSprite(), kInsetTexels));
}

host::Vector2 TexelOf(const host::Sprite& sprite) {
  return sprite.GetTexture() ? 1.0f / sprite.GetTexture()->Size() : host::Vector2();
}

host::Rect InsetUV(const host::Sprite& sprite, float texels) {
  // On a texture 1024 wide, two texels are 2 / 1024, or about 0.002.
  const host::Vector2 inset = TexelOf(sprite) * texels;
  return host::Rect::FromCorners(sprite.OuterUV().Min() + inset, sprite.OuterUV().Max() - inset);
}
