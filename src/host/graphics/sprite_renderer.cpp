/*
 * Draws a sprite as one flat quad in its object's space. `LocalRect` sizes it for both the bounds
 * and the drawing, so the two agree.
 */
#include "host/graphics/sprite_renderer.h"

#include "host/base/type.h"
#include "host/scene/transform.h"

namespace host {

void SpriteRenderer::Describe(Type<SpriteRenderer>& type) {
  type.Authored("sprite", &SpriteRenderer::sprite_);
  type.Authored("color", &SpriteRenderer::color_);
  type.Field("Sprite", &SpriteRenderer::sprite_);
  type.Field("Color", &SpriteRenderer::color_);
}

Bounds SpriteRenderer::WorldBounds() const {
  const Rect rect = LocalRect();
  return Bounds{{rect.Min(), 0}, {rect.Max(), 0}}.Transformed(GetTransform().LocalToWorld());
}

void SpriteRenderer::Submit(DrawList& list, const Paint& paint) {
  if (!sprite_) return;
  // Rectangle and texture coordinates both leave out the padding, so the picture is not stretched.
  list.AddQuad(LocalRect(), sprite_->OuterUV(), GetTransform().LocalToWorld(),
               {sprite_->GetTexture(), paint.tint * color_});
}

Rect SpriteRenderer::LocalRect() const {
  if (!sprite_) return {};
  const float scale = 1 / sprite_->PixelsPerUnit();
  const Vector2 size = sprite_->Area().Size() * scale;
  // The pivot is placed on the origin, measured over the whole area. At 100 pixels per unit, 200
  // pixels with pivot 0.5 run from -1 to 1; a left padding of 10 then moves that side to -0.9.
  const Vector2 min = -sprite_->Pivot() * size;
  return (sprite_->Padding() * scale).Inside(Rect::FromCorners(min, min + size));
}

}  // namespace host
