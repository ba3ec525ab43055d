#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "host/graphics/texture.h"

namespace host {

/// A width for each side of a rectangle. Content writes one number for all, or `[left, bottom, right, top]`.
struct Edges {
  Vector2 Low() const { return {left, bottom}; }
  Vector2 High() const { return {right, top}; }
  Vector2 Total() const { return Low() + High(); }
  Edges operator*(float factor) const { return {left * factor, bottom * factor, right * factor, top * factor}; }
  bool operator==(const Edges&) const = default;

  /// What is left of `rect` inside these edges.
  Rect Inside(const Rect& rect) const { return Rect::FromCorners(rect.Min() + Low(), rect.Max() - High()); }

  float left = 0;
  float bottom = 0;
  float right = 0;
  float top = 0;
};

class Input;
class Output;
template <class T>
struct Codec;

template <>
struct Codec<Edges> {
  static bool Accepts(const Input& input);
  static void Read(const Input& input, Edges& edges);
  static void Write(Output& output, const Edges& edges);
};

/// An area of a texture, which it shares. Main thread only.
class Sprite final : public Asset {
 public:
  static constexpr float kDefaultPixelsPerUnit = 100;

  static void Describe(Type<Sprite>& type);

  Sprite() = default;
  /// Without an `area` it is the whole texture.
  explicit Sprite(std::shared_ptr<Texture> texture, std::optional<Rect> area = std::nullopt, Edges border = {});

  const std::shared_ptr<Texture>& GetTexture() const { return texture_; }
  /// In the texture's pixels, the padding included.
  Rect Area() const;
  /// From 0 to 1 across the area.
  Vector2 Pivot() const { return pivot_; }
  /// The pixels that slicing does not stretch.
  Edges Border() const { return border_; }
  /// The empty pixels at the sides of the area, which are never drawn.
  Edges Padding() const { return padding_; }
  float PixelsPerUnit() const { return pixels_per_unit_; }

  /// The texture coordinates of what lies inside the padding, and inside the border.
  Rect OuterUV() const { return ToUV(padding_.Inside(Area())); }
  Rect InnerUV() const { return ToUV(border_.Inside(Area())); }

  void OnLoaded() override;

 private:
  Rect ToUV(const Rect& pixels) const;

  std::shared_ptr<Texture> texture_;
  std::optional<Rect> area_;
  Vector2 pivot_{0.5f};
  Edges border_;
  Edges padding_;
  float pixels_per_unit_ = kDefaultPixelsPerUnit;
};

/// The pictures that rich text can show among its letters, by number or by name. Main thread only.
class SpriteAsset final : public DataAsset {
 public:
  static void Describe(Type<SpriteAsset>& type);

  /// Null when there is none.
  std::shared_ptr<Sprite> At(int index) const;
  std::shared_ptr<Sprite> Find(std::string_view name) const;

  std::vector<std::shared_ptr<Sprite>> sprites;
};

}  // namespace host
