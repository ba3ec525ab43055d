#pragma once

#include <map>
#include <memory>
#include <tuple>
#include <vector>

#include "host/graphics/font.h"

namespace host {

/// The pictures of the characters that have been drawn, white on clear, packed into a few textures. Main thread only.
class GlyphAtlas {
 public:
  /// Larger text is drawn from stretched pictures.
  static constexpr int kMaxPixelSize = 256;

  struct Glyph {
    /// Null for a character without ink.
    std::shared_ptr<Texture> page;
    Rect uv;
    /// In pixels from the pen.
    Rect box;
  };

  static GlyphAtlas& Current();

  /// Valid until the next `Trim`.
  const Glyph& Get(const Font& font, char32_t character, int pixel_size, bool slanted);

  /// Starts afresh once it has grown large, as it does under text that changes its size.
  void Trim();

 private:
  Glyph Pack(const GlyphPicture& picture);

  std::map<std::tuple<std::int64_t, char32_t, int, bool>, Glyph> glyphs_;
  std::vector<std::shared_ptr<Texture>> pages_;
  /// Where the next picture goes on the last page, and the height of its row so far.
  glm::ivec2 cursor_;
  int row_height_ = 0;
};

}  // namespace host
