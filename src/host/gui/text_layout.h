#pragma once

#include <memory>
#include <span>
#include <vector>

#include "host/graphics/draw_list.h"
#include "host/graphics/font.h"
#include "host/graphics/sprite.h"
#include "host/gui/markup.h"

namespace host {

/// What a text is set in. It is lent for the length of one call.
struct Typefaces {
  std::shared_ptr<Font> regular;
  std::shared_ptr<Font> bold;
  std::span<const std::shared_ptr<Font>> fallbacks;
  const SpriteAsset* sprites = nullptr;
};

/// A text measured in its fonts, and then broken into lines inside a box. It works in the units of the box and makes no
/// pictures until it is drawn. Main thread only.
class TextLayout {
 public:
  /// An item of the text with its room and its place. It has a font or a sprite when there is something to draw.
  struct Glyph {
    float Size() const { return style.size * style.scale; }
    Rect Box() const { return {pen.x, pen.y - descent, advance, ascent + descent}; }

    TextStyle style;
    std::size_t offset = 0;
    char32_t character = 0;
    std::shared_ptr<Font> font;
    std::shared_ptr<Sprite> sprite;
    bool thickened = false;
    float advance = 0;
    float ascent = 0;
    float descent = 0;
    /// On its own baseline.
    Vector2 pen;
  };

  struct Setting {
    bool wrap = true;
    /// From (0, 0) for the bottom left to (1, 1).
    Vector2 place{0, 1};
    float line_spacing = 1;
  };

  /// Without a regular font it is empty.
  TextLayout(std::string_view text, const TextStyle& style, bool read_tags, const Typefaces& typefaces);

  /// The size that it takes when its lines may be that wide.
  Vector2 Measure(float width, const Setting& setting) const;
  /// Places the glyphs.
  void Arrange(const Rect& box, const Setting& setting);

  /// The last stands for the end of the text, and takes no room.
  std::span<const Glyph> Glyphs() const { return glyphs_; }
  std::span<const TextLink> Links() const { return links_; }
  /// The link with a glyph at that point, or `kNoLink`.
  int LinkAt(Vector2 point) const;
  /// The box of the first glyph from that byte of the text on.
  Rect BoxAt(std::size_t offset) const;

  void Draw(DrawList& list, const Matrix4& to_world, const Color& color, const Paint& paint) const;

 private:
  struct Line {
    std::size_t begin;
    std::size_t end;
    float width = 0;
    float ascent = 0;
    float descent = 0;
    /// Down from the top of the text.
    float baseline = 0;
  };

  std::vector<Line> BreakLines(float width, const Setting& setting) const;
  std::size_t EndOfLine(std::size_t begin, float width) const;
  Line MeasureLine(std::size_t begin, std::size_t end) const;

  std::vector<Glyph> glyphs_;
  std::vector<TextLink> links_;
};

}  // namespace host
