#pragma once

#include "host/graphics/renderer.h"
#include "host/graphics/sprite.h"

namespace host {

/// Draws a sprite in the world, at the size that its pixels per unit give. Main thread only.
class SpriteRenderer final : public Renderer {
 public:
  static void Describe(Type<SpriteRenderer>& type);

  const std::shared_ptr<Sprite>& GetSprite() const { return sprite_; }
  void SetSprite(std::shared_ptr<Sprite> sprite) { sprite_ = std::move(sprite); }
  Color GetColor() const { return color_; }
  void SetColor(Color color) { color_ = color; }

  Bounds WorldBounds() const override;

 private:
  void Submit(DrawList& list, const Paint& paint) override;
  Rect LocalRect() const;

  std::shared_ptr<Sprite> sprite_;
  Color color_;
};

}  // namespace host
