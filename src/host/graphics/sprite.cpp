/*
 * Reads and writes edge widths in their several content forms, and turns a sprite's pixel areas
 * into texture coordinates. Sprite assets look up their pictures by index or name.
 */
#include "host/graphics/sprite.h"

#include "host/base/type.h"

namespace host {
namespace {

// Gives the four sides names for the map form. It adds no fields, so it converts to and from plain
// `Edges`.
struct NamedEdges : Edges {
  static void Describe(Type<NamedEdges>& type) {
    type.Authored("left", &Edges::left);
    type.Authored("bottom", &Edges::bottom);
    type.Authored("right", &Edges::right);
    type.Authored("top", &Edges::top);
  }
};

}  // namespace

bool Codec<Edges>::Accepts(const Input& input) { return input.Kind() == ValueKind::Number || detail::IsTable(input); }

void Codec<Edges>::Read(const Input& input, Edges& edges) {
  if (input.Kind() == ValueKind::Map) {
    edges = host::Read<NamedEdges>(input);
    return;
  }
  // One number fills all four sides: 8 gives 8, 8, 8, 8. A list is taken in the order left,
  // bottom, right, top.
  const Vector4 sides =
      input.Kind() == ValueKind::Number ? Vector4(host::Read<float>(input)) : host::Read<Vector4>(input);
  edges = {sides.x, sides.y, sides.z, sides.w};
}

// Writes the named form, whichever form was read.
void Codec<Edges>::Write(Output& output, const Edges& edges) { host::Write(output, NamedEdges{edges}); }

void Sprite::Describe(Type<Sprite>& type) {
  type.Authored("texture", &Sprite::texture_);
  type.Authored("rect", &Sprite::area_);
  type.Authored("pivot", &Sprite::pivot_);
  type.Authored("border", &Sprite::border_);
  type.Authored("padding", &Sprite::padding_);
  type.Authored("pixelsPerUnit", &Sprite::pixels_per_unit_);
  type.Property("Texture", &Sprite::GetTexture);
  type.Property("Area", &Sprite::Area);
  type.Property("Border", &Sprite::Border);
}

Sprite::Sprite(std::shared_ptr<Texture> texture, std::optional<Rect> area, Edges border)
    : texture_(std::move(texture)), area_(area), border_(border) {}

// With neither an area nor a texture, both corners are zero.
Rect Sprite::Area() const { return area_.value_or(Rect::FromCorners({}, texture_ ? texture_->Size() : Vector2())); }

void Sprite::OnLoaded() {
  // Written as a negation so that NaN is refused too. `SpriteRenderer` divides by this value.
  if (!(pixels_per_unit_ > 0)) throw ValueError("pixelsPerUnit must be above 0");
}

// Pixels over texture size: on a texture 128 wide, 32 to 64 becomes 0.25 to 0.5. Without a texture
// there is no size to divide by, so the result is a default rectangle.
Rect Sprite::ToUV(const Rect& pixels) const {
  return texture_ ? Rect::FromCorners(pixels.Min() / texture_->Size(), pixels.Max() / texture_->Size()) : Rect();
}

void SpriteAsset::Describe(Type<SpriteAsset>& type) { type.Authored("sprites", &SpriteAsset::sprites); }

std::shared_ptr<Sprite> SpriteAsset::At(int index) const {
  return index >= 0 && index < std::ssize(sprites) ? sprites[index] : nullptr;
}

std::shared_ptr<Sprite> SpriteAsset::Find(std::string_view name) const {
  const auto found =
      std::ranges::find_if(sprites, [&](const auto& sprite) { return sprite && sprite->Name() == name; });
  return found == sprites.end() ? nullptr : *found;
}

}  // namespace host
