/*
 * Turns a sprite, or a bare colour, into the quads of an image. PopulateMesh picks one of four
 * ways by image type: a single quad, up to nine slices, a grid of tiles, or one quad cut to the
 * fill amount. Sizes in sprite pixels are divided by PixelsPerUnit to become canvas units, both
 * for slices and tiles and for the size that Measure reports to layout.
 */
#include "host/gui/image.h"

#include "host/base/type.h"

namespace host {
namespace {

/// Beyond this many along a side, tiles are enlarged.
constexpr float kMaxTiles = 64;

/// The part of `rect` that `part`, from 0 to 1, names.
Rect PartOf(const Rect& rect, const Rect& part) {
  return Rect::FromCorners(rect.Min() + rect.Size() * part.Min(), rect.Min() + rect.Size() * part.Max());
}

}  // namespace

void Image::Describe(Type<Image>& type) {
  type.Authored("sprite", &Image::sprite_);
  type.Authored("imageType", &Image::image_type_);
  type.Authored("preserveAspect", &Image::preserve_aspect_);
  type.Authored("fillCenter", &Image::fill_center_);
  // Binds the field itself, so an authored value does not pass through the clamp in SetFillAmount.
  // FillAmount clamps again on reading for that reason.
  type.Authored("fillAmount", &Image::fill_amount_);
  type.Authored("fillOrigin", &Image::fill_origin_);

  type.Property("Sprite", &Image::GetSprite, &Image::SetSprite);
  // Has no authored counterpart above: an override is set only while running.
  type.Property("OverrideSprite", &Image::OverrideSprite, &Image::SetOverrideSprite);
  type.Property("ImageType", &Image::GetImageType, &Image::SetImageType);
  type.Property("PreserveAspect", &Image::PreservesAspect, &Image::SetPreservesAspect);
  type.Property("FillCenter", &Image::FillsCenter, &Image::SetFillsCenter);
  type.Property("FillAmount", &Image::FillAmount, &Image::SetFillAmount);
  type.Property("FillOrigin", &Image::GetFillOrigin, &Image::SetFillOrigin);
  type.Method("SetNativeSize", &Image::SetNativeSize);
}

float Image::PixelsPerUnit() const {
  // A sprite of twice the default density gives 2, so 80 of its pixels take up 40 units.
  return ActiveSprite() ? ActiveSprite()->PixelsPerUnit() / Sprite::kDefaultPixelsPerUnit : 1;
}

Rect Image::DrawingRect(bool preserve_aspect) const {
  Rect rect = LocalRect();
  const Vector2 pixels = ActiveSprite() ? ActiveSprite()->Area().Size() : Vector2();
  if (pixels.x <= 0 || pixels.y <= 0) return rect;
  if (preserve_aspect && FindRect()) {
    // The smaller of the two ratios fits the whole sprite in. A 100 by 50 sprite in a 200 by 200
    // rectangle is scaled by 2, to 200 by 100.
    const Vector2 size = pixels * std::min(rect.width / pixels.x, rect.height / pixels.y);
    // The pivot shares out the room left over: with 100 units spare in height and a pivot of 0.5,
    // 50 go below and 50 above.
    const Vector2 min = rect.Min() + (rect.Size() - size) * GetRect().Pivot();
    rect = Rect::FromCorners(min, min + size);
  }
  const Edges padding = ActiveSprite()->Padding();
  // Rounded to whole pixels and kept at 1 or more, so the division below never meets a zero. With
  // 100 pixels and a padding of 10 low and 20 high, the quad spans 0.1 to 0.8 of the rectangle.
  const Vector2 whole = glm::max(glm::round(pixels), 1.0f);
  return PartOf(rect, Rect::FromCorners(padding.Low() / whole, (whole - padding.High()) / whole));
}

void Image::SetNativeSize() {
  if (!ActiveSprite()) return;
  // The anchors are brought together first, so that the size delta alone makes the size and the
  // parent's size adds nothing.
  GetRect().SetAnchorMax(GetRect().AnchorMin());
  GetRect().SetSizeDelta(ActiveSprite()->Area().Size() / PixelsPerUnit());
}

LayoutSizes Image::Measure(Axis axis) const {
  const Sprite* const sprite = ActiveSprite();
  if (!sprite) return {};
  const bool stretches = image_type_ == ImageType::Sliced || image_type_ == ImageType::Tiled;
  // A sliced or tiled image can stretch, so it asks only for room for its borders: 20 pixels of
  // border at 2 pixels to a unit make 10. The least and flexible sizes stay negative, which leaves
  // them to others.
  return {.preferred = (stretches ? sprite->Border().Total() : sprite->Area().Size())[axis] / PixelsPerUnit()};
}

void Image::PopulateMesh(UIMesh& mesh) {
  const Sprite* const sprite = ActiveSprite();
  const Rect uv = sprite ? sprite->OuterUV() : kWholeTexture;
  if (image_type_ == ImageType::Filled) return AddFilledPart(mesh, uv);
  // A sliced sprite without borders falls through to the single quad at the end, stretched over
  // the rectangle.
  if (sprite && image_type_ == ImageType::Sliced && sprite->Border() != Edges()) return AddSlices(mesh, *sprite);
  if (sprite && image_type_ == ImageType::Tiled) return AddTiles(mesh, *sprite);
  mesh.AddQuad(DrawingRect(preserve_aspect_ && image_type_ == ImageType::Simple), GetColor(), uv);
}

std::shared_ptr<Texture> Image::MainTexture() const {
  return ActiveSprite() ? ActiveSprite()->GetTexture() : Graphic::MainTexture();
}

void Image::AddSlices(UIMesh& mesh, const Sprite& sprite) const {
  const Rect rect = LocalRect();
  const Edges border = sprite.Border() * (1 / PixelsPerUnit());
  const Rect outer = (sprite.Padding() * (1 / PixelsPerUnit())).Inside(rect);
  // Borders that do not fit shrink together.
  Vector2 fit(1);
  for (const Axis axis : kAxes) {
    // Borders of 10 and 30 in a width of 30 get a factor of 0.75 and become 7.5 and 22.5, which
    // meet exactly.
    if (border.Total()[axis] > rect.Size()[axis]) fit[axis] = rect.Size()[axis] / border.Total()[axis];
  }
  const std::array lines{outer.Min(), rect.Min() + border.Low() * fit, rect.Max() - border.High() * fit, outer.Max()};
  const std::array uvs{sprite.OuterUV().Min(), sprite.InnerUV().Min(), sprite.InnerUV().Max(), sprite.OuterUV().Max()};

  for (int x = 0; x < 3; ++x) {
    for (int y = 0; y < 3; ++y) {
      const auto cell = [&](const auto& grid) {
        return Rect::FromCorners({grid[x].x, grid[y].y}, {grid[x + 1].x, grid[y + 1].y});
      };
      const bool wanted = fill_center_ || x != 1 || y != 1;
      // Skips cells that have no area, or a negative one where the padding reaches past the border
      // line.
      if (wanted && cell(lines).width > 0 && cell(lines).height > 0) mesh.AddQuad(cell(lines), GetColor(), cell(uvs));
    }
  }
}

void Image::AddTiles(UIMesh& mesh, const Sprite& sprite) const {
  const Rect rect = LocalRect();
  // A 10-unit tile in a 1000-unit side would need 100 tiles, so it grows to 15.625 and 64 are
  // drawn.
  const Vector2 tile = glm::max(sprite.Area().Size() / PixelsPerUnit(), rect.Size() / kMaxTiles);
  const Vector2 count = rect.Size() / tile;
  for (float x = 0; x < count.x; ++x) {
    for (float y = 0; y < count.y; ++y) {
      const Vector2 min = rect.Min() + tile * Vector2(x, y);
      // The last tile is cut, not squeezed. A side of 250 with tiles of 100 counts 2.5, so the
      // third tile has a share of 0.5 and shows half of the texture area.
      const Vector2 share = glm::min(count - Vector2(x, y), 1.0f);
      mesh.AddQuad(Rect::FromCorners(min, min + tile * share), GetColor(),
                   PartOf(sprite.OuterUV(), Rect::FromCorners({}, share)));
    }
  }
}

void Image::AddFilledPart(UIMesh& mesh, const Rect& uv) const {
  const float amount = FillAmount();
  if (amount == 0) return;
  const float start = fill_origin_ == FillOrigin::Right || fill_origin_ == FillOrigin::Top ? 1 - amount : 0;
  const bool upright = fill_origin_ == FillOrigin::Bottom || fill_origin_ == FillOrigin::Top;
  // One part cuts both the quad and the texture area, so the picture is uncovered and not
  // squashed. An amount of 0.25 from the right gives a start of 0.75 and a width of 0.25.
  const Rect part = upright ? Rect{0, start, 1, amount} : Rect{start, 0, amount, 1};
  mesh.AddQuad(PartOf(DrawingRect(preserve_aspect_), part), GetColor(), PartOf(uv, part));
}

void RawImage::Describe(Type<RawImage>& type) {
  type.Authored("texture", &RawImage::texture_);
  type.Authored("uvRect", &RawImage::uv_rect_);
  type.Property("Texture", &RawImage::GetTexture, &RawImage::SetTexture);
  type.Property("UVRect", &RawImage::UVRect, &RawImage::SetUVRect);
}

}  // namespace host
