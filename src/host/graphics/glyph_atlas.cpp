/*
 * Packs rasterized characters into square pages, row by row, and remembers where each one went.
 * Get looks a glyph up by font, character, size and slant, and calls Pack for a new one alone.
 * Trim drops everything at once, since single glyphs are not removed.
 */
#include "host/graphics/glyph_atlas.h"

#include "host/base/world.h"

namespace host {
namespace {

constexpr int kPageSide = 1024;
constexpr std::size_t kMaxPages = 4;
/// Keeps neighbours from bleeding into each other when they are stretched.
constexpr int kGap = 1;
constexpr Color kClearWhite{1, 1, 1, 0};

}  // namespace

GlyphAtlas& GlyphAtlas::Current() { return World::Get<GlyphAtlas>(); }

const GlyphAtlas::Glyph& GlyphAtlas::Get(const Font& font, char32_t character, int pixel_size, bool slanted) {
  const auto [entry, is_new] = glyphs_.try_emplace({font.InstanceId(), character, pixel_size, slanted});
  if (is_new) entry->second = Pack(font.Rasterize(character, pixel_size, slanted));
  return entry->second;
}

void GlyphAtlas::Trim() {
  if (pages_.size() > kMaxPages) *this = {};
}

GlyphAtlas::Glyph GlyphAtlas::Pack(const GlyphPicture& picture) {
  // Get remembers this empty glyph too, so the character is not rasterized again before a trim.
  if (picture.coverage.empty() || std::max(picture.width, picture.height) > kPageSide) return {};
  // At x = 1000 a picture 30 wide would pass 1024, so a new row starts below the tallest picture
  // of this one.
  if (cursor_.x + picture.width > kPageSide) cursor_ = {0, cursor_.y + std::exchange(row_height_, 0) + kGap};
  if (pages_.empty() || cursor_.y + picture.height > kPageSide) {
    pages_.push_back(std::make_shared<Texture>(kPageSide, kPageSide, kClearWhite));
    cursor_ = {};
    row_height_ = 0;
  }

  const std::span<Pixel> pixels = pages_.back()->EditPixels();
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      pixels[(cursor_.y + y) * kPageSide + cursor_.x + x].a = picture.coverage[y * picture.width + x];
    }
  }
  const Vector2 size(picture.width, picture.height);
  // Pixel row 0 lies at the top of the uv square, whose y counts upwards: a picture 24 high in the
  // first row has its lower edge at 1024 - 0 - 24 = 1000.
  const Vector2 corner(cursor_.x, kPageSide - cursor_.y - picture.height);
  cursor_.x += picture.width + kGap;
  row_height_ = std::max(row_height_, picture.height);
  return {pages_.back(),
          Rect::FromCorners(corner / Vector2(kPageSide), (corner + size) / Vector2(kPageSide)),
          {picture.offset.x, picture.offset.y - size.y, size.x, size.y}};
}

}  // namespace host
