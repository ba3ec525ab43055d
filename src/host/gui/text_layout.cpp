/*
 * Shapes a text into glyphs, breaks them into lines and draws them. The constructor parses the
 * markup and gives each item its advance and height, without knowing of a box. `Measure` and
 * `Arrange` share the same line breaking, so a measured size agrees with what is placed, but only
 * `Arrange` stores anything, namely the pen of each glyph. `LinkAt`, `BoxAt` and `Draw` read those
 * pens, so `Arrange` has to come before them, and again when the box or the setting changes.
 */
#include "host/gui/text_layout.h"

#include "host/graphics/glyph_atlas.h"
#include "host/gui/rect_transform.h"

namespace host {
namespace {

using Glyph = TextLayout::Glyph;

// Shares of the font size.
constexpr float kThickening = 0.04f;
constexpr float kRuleThickness = 0.06f;
// Counted upwards from the baseline, so a negative height lies below it.
constexpr float kUnderlineHeight = -0.15f;
constexpr float kStrikethroughHeight = 0.27f;
constexpr float kSpriteDrop = 0.15f;

constexpr int kSpacesInTab = 4;
/// A box made as wide as a text prefers must not wrap it over a rounding error.
constexpr float kWidthTolerance = 0.01f;

// `IsBreakingSpace` leaves this one out, so it keeps its room at the end of a line.
constexpr char32_t kNoBreakSpace = 0xA0;
constexpr char32_t kZeroWidthSpace = 0x200B;
constexpr char32_t kIdeographicSpace = 0x3000;

bool IsBreakingSpace(char32_t c) { return c == ' ' || c == '\t' || c == kZeroWidthSpace || c == kIdeographicSpace; }

/// The scripts that are written without spaces, and break between any two characters.
bool IsIdeographic(char32_t c) { return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFFEF) || c >= 0x20000; }

// The order of the tests matters. No break comes before a space, so spaces stay at the end of the
// line they follow: `a b` breaks between the space and `b`. A glued glyph stays with a glued one
// before it, and at a scale other than 1 with whatever precedes it. Closing punctuation is tested
// ahead of the ideographs, which would otherwise let it begin a line.
bool MayBreakBetween(const Glyph& before, const Glyph& after) {
  constexpr std::u32string_view kNeverFirst = U"、。，．！？：；）」』】ー,.!?:;)";
  if (IsBreakingSpace(after.character) || (after.style.glued && (before.style.glued || after.style.scale != 1)))
    return false;
  if (IsBreakingSpace(before.character)) return true;
  if (kNeverFirst.find(after.character) != kNeverFirst.npos) return false;
  return before.character == '-' || IsIdeographic(before.character) || IsIdeographic(after.character);
}

// Spaces may hang over the edge: they neither force a break nor widen the line.
bool TakesRoomAtLineEnd(const Glyph& glyph) { return !IsBreakingSpace(glyph.character); }

// Falls back to the regular font even when that lacks the character too. The result is not null,
// since the constructor stops early without a regular font.
const std::shared_ptr<Font>& FontFor(char32_t character, bool bold, const Typefaces& typefaces) {
  if (bold && typefaces.bold && typefaces.bold->HasGlyph(character)) return typefaces.bold;
  if (typefaces.regular->HasGlyph(character)) return typefaces.regular;
  for (const std::shared_ptr<Font>& fallback : typefaces.fallbacks) {
    if (fallback && fallback->HasGlyph(character)) return fallback;
  }
  return typefaces.regular;
}

void ShapeCharacter(Glyph& glyph, const Typefaces& typefaces) {
  const char32_t character = glyph.character;
  // Blanks get room but no font, so no picture is drawn for them. A tab is always four spaces
  // wide, wherever it stands. Control characters such as the line feed, and the zero-width space,
  // match no branch and keep the width of their item.
  if (character == ' ' || character == kNoBreakSpace || character == '\t') {
    glyph.advance = typefaces.regular->Advance(' ') * glyph.Size() * (character == '\t' ? kSpacesInTab : 1);
  } else if (character == kIdeographicSpace) {
    glyph.advance = glyph.Size();
  } else if (character > ' ' && character != kZeroWidthSpace) {
    const bool bold = glyph.style.font_style & kBold;
    glyph.font = FontFor(character, bold, typefaces);
    // Bold that the bold font cannot supply is imitated with extra strokes, and the advance grows
    // to hold them: by 2 units at size 50.
    glyph.thickened = bold && glyph.font != typefaces.bold;
    glyph.advance = (glyph.font->Advance(character) + (glyph.thickened ? kThickening : 0)) * glyph.Size();
  }
}

void ShapeSprite(Glyph& glyph, std::string_view name, const SpriteAsset& sprites) {
  const std::optional<int> index = ParseInt(name);
  glyph.sprite = index ? sprites.At(*index) : sprites.Find(name);
  const Rect area = glyph.sprite ? glyph.sprite->Area() : Rect();
  // Scaled to the font size in height: an area of 64 by 32 at size 20 advances by 40. The test
  // also keeps an empty area from dividing by zero.
  if (area.height > 0) glyph.advance = glyph.Size() * area.width / area.height;
}

Glyph Shape(const TextItem& item, const Typefaces& typefaces) {
  Glyph glyph{.style = item.style, .offset = item.offset, .character = item.character, .advance = item.width};
  // Those of the regular font throughout, so that a borrowed character does not push the lines apart.
  glyph.ascent = typefaces.regular->Ascent() * glyph.Size();
  glyph.descent = typefaces.regular->Descent() * glyph.Size();
  if (item.kind == TextItem::Kind::Character) ShapeCharacter(glyph, typefaces);
  if (item.kind == TextItem::Kind::Sprite && typefaces.sprites) ShapeSprite(glyph, item.sprite, *typefaces.sprites);
  return glyph;
}

/// How many screen pixels one unit of the text covers, near `point`.
float PixelsPerUnit(const DrawList& list, const Matrix4& to_world, Vector2 point) {
  const auto on_screen = [&](Vector2 local) {
    return WorldToScreen(MultiplyPoint(to_world, {local, 0}), list.GetCamera());
  };
  return glm::distance(on_screen(point), on_screen(point + Vector2(0, 1)));
}

void DrawCharacter(DrawList& list, const Matrix4& to_world, float pixels_per_unit, const Glyph& glyph, Paint paint) {
  const float wanted = glyph.Size() * pixels_per_unit;
  // Written this way round so that a size that is not a number is turned away too.
  if (!(wanted >= 1)) return;
  // A size of 10 at 1.24 pixels per unit wants 12.4 pixels, and gets a picture made for 12. Beyond
  // the largest picture size, the picture is stretched instead.
  const int pixel_size = std::min(TruncateToInt(std::round(wanted)), GlyphAtlas::kMaxPixelSize);
  const GlyphAtlas::Glyph& picture =
      GlyphAtlas::Current().Get(*glyph.font, glyph.character, pixel_size, glyph.style.font_style & kItalic);
  if (!picture.page) return;

  // One pixel of the picture to one of the screen keeps it sharp, at the price of a size that is slightly off.
  const float units_per_pixel = wanted > GlyphAtlas::kMaxPixelSize ? glyph.Size() / pixel_size : 1 / pixels_per_unit;
  const Matrix4 from_pixels = TRS({glyph.pen, 0}, {}, Vector3(units_per_pixel));
  paint.texture = picture.page;
  // Each stroke lies one pixel further right, so they leave no gaps. At 24 pixels 0.96 rounds up
  // to one extra stroke, at 30 pixels 1.2 to two.
  const int extra_strokes = glyph.thickened ? TruncateToInt(std::ceil(kThickening * pixel_size)) : 0;
  Rect box = picture.box;
  for (int stroke = 0; stroke <= extra_strokes; ++stroke, ++box.x)
    list.AddQuad(box, picture.uv, to_world * from_pixels, paint);
}

void DrawRules(DrawList& list, const Matrix4& to_world, float pixels_per_unit, const Glyph& glyph, const Paint& paint) {
  // At least one screen pixel, or a rule under small text could vanish.
  const float thickness = std::max(kRuleThickness * glyph.Size(), 1 / pixels_per_unit);
  for (const auto& [style, height] :
       {std::pair(kUnderline, kUnderlineHeight), {kStrikethrough, kStrikethroughHeight}}) {
    if (!(glyph.style.font_style & style)) continue;
    list.AddQuad({glyph.pen.x, glyph.pen.y + height * glyph.Size(), glyph.advance, thickness}, {}, to_world, paint);
  }
}

}  // namespace

TextLayout::TextLayout(std::string_view text, const TextStyle& style, bool read_tags, const Typefaces& typefaces) {
  if (!typefaces.regular) return;
  ParsedText parsed = ParseMarkup(text, style, read_tags);
  links_ = std::move(parsed.links);
  // The end mark gives a caret behind the last character a box, in the style of that character. It
  // also forms the empty last line of a text that ends in a line feed.
  parsed.items.push_back(
      {TextItem::Kind::Space, parsed.items.empty() ? style : parsed.items.back().style, text.size()});
  glyphs_.reserve(parsed.items.size());
  for (const TextItem& item : parsed.items) {
    Glyph glyph = Shape(item, typefaces);
    // Kerning goes into the advance of the glyph before, which moves the one that follows. Pairs
    // from different fonts, and glyphs without a font, get none.
    if (Glyph* last = glyphs_.empty() ? nullptr : &glyphs_.back(); last && glyph.font && glyph.font == last->font) {
      last->advance += glyph.font->Kerning(last->character, glyph.character) * last->Size();
    }
    glyphs_.push_back(std::move(glyph));
  }
}

Vector2 TextLayout::Measure(float width, const Setting& setting) const {
  // With nothing but the end mark the size is zero, although the mark has a height.
  if (glyphs_.size() <= 1) return {};
  const std::vector<Line> lines = BreakLines(width, setting);
  return {std::ranges::max(lines, {}, &Line::width).width, lines.back().baseline + lines.back().descent};
}

void TextLayout::Arrange(const Rect& box, const Setting& setting) {
  const std::vector<Line> lines = BreakLines(box.width, setting);
  if (lines.empty()) return;
  const float height = lines.back().baseline + lines.back().descent;
  // The y axis points up, while baselines count down from the top. In a box from 0 to 100, a text
  // 30 high has its top at 100 for a place of 1, at 65 for 0.5 and at 30 for 0.
  const float top = box.y + (box.height - height) * setting.place.y + height;
  for (const Line& line : lines) {
    float x = box.x + (box.width - line.width) * setting.place.x;
    for (Glyph& glyph : std::span(glyphs_).subspan(line.begin, line.end - line.begin)) {
      glyph.pen = {x, top - line.baseline + glyph.style.raise};
      x += glyph.advance;
    }
  }
}

int TextLayout::LinkAt(Vector2 point) const {
  for (const Glyph& glyph : glyphs_) {
    if (glyph.style.link != kNoLink && glyph.Box().Contains(point)) return glyph.style.link;
  }
  return kNoLink;
}

Rect TextLayout::BoxAt(std::size_t offset) const {
  // The search needs offsets in rising order. With glyphs at bytes 0 and 4, an offset of 2 finds
  // the second; one beyond the end mark gives an empty box.
  const auto glyph = std::ranges::lower_bound(glyphs_, offset, {}, &Glyph::offset);
  return glyph == glyphs_.end() ? Rect() : glyph->Box();
}

void TextLayout::Draw(DrawList& list, const Matrix4& to_world, const Color& color, const Paint& paint) const {
  if (glyphs_.empty()) return;
  const float pixels_per_unit = PixelsPerUnit(list, to_world, glyphs_.front().pen);
  // Only the opacity of the text's color goes in here, so that sprites fade with the text but keep
  // their own colors.
  const Paint faded{.tint = paint.tint * Color{1, 1, 1, color.a}, .clip = paint.clip, .snap = paint.snap};
  for (const Glyph& glyph : glyphs_) {
    Paint own = faded;
    if (glyph.sprite) {
      own.texture = glyph.sprite->GetTexture();
      const Rect box{glyph.pen.x, glyph.pen.y - kSpriteDrop * glyph.Size(), glyph.advance, glyph.Size()};
      list.AddQuad(box, glyph.sprite->OuterUV(), to_world, own);
      continue;
    }
    // The fallback has an alpha of 1 because `faded` already carries the text's; otherwise 0.5
    // would come out as 0.25.
    own.tint = own.tint * glyph.style.color.value_or(Color{color.r, color.g, color.b, 1});
    if (glyph.font) DrawCharacter(list, to_world, pixels_per_unit, glyph, own);
    // Runs for glyphs without a font as well, so an underline carries on across spaces.
    DrawRules(list, to_world, pixels_per_unit, glyph, own);
  }
}

std::vector<TextLayout::Line> TextLayout::BreakLines(float width, const Setting& setting) const {
  const float limit = setting.wrap ? width + kWidthTolerance : std::numeric_limits<float>::infinity();
  std::vector<Line> lines;
  // Each line starts where the last one ended. This comes to an end because `EndOfLine` returns an
  // index greater than `begin`.
  for (std::size_t begin = 0; begin < glyphs_.size(); begin = lines.back().end) {
    Line line = MeasureLine(begin, EndOfLine(begin, limit));
    // With an ascent of 8, a descent of 2 and a spacing of 1.5, the baselines lie at 8 and 23. The
    // spacing does not move the first line.
    line.baseline = lines.empty() ? line.ascent
                                  : lines.back().baseline + (lines.back().descent + line.ascent) * setting.line_spacing;
    lines.push_back(line);
  }
  return lines;
}

std::size_t TextLayout::EndOfLine(std::size_t begin, float width) const {
  std::size_t last_break = begin;
  float x = 0;
  for (std::size_t i = begin; i < glyphs_.size(); ++i) {
    const Glyph& glyph = glyphs_[i];
    if (glyph.character == '\n') return i + 1;
    x += glyph.advance;
    // The first glyph stays however wide it is, or the line would be empty and the next would
    // start at the same place.
    if (i == begin || glyph.advance <= 0) continue;
    // With advances of 10 and a width of 35, `a bcd` notes a break at `b`, overflows at `d` and
    // ends before `b`, while `abcd` has no break and is cut before `d`.
    if (MayBreakBetween(glyphs_[i - 1], glyph)) last_break = i;
    // A word that is too long for any line is cut where the room ends.
    if (x > width && TakesRoomAtLineEnd(glyph)) return last_break > begin ? last_break : i;
  }
  return glyphs_.size();
}

TextLayout::Line TextLayout::MeasureLine(std::size_t begin, std::size_t end) const {
  Line line{begin, end};
  float x = 0;
  for (const Glyph& glyph : std::span(glyphs_).subspan(begin, end - begin)) {
    x += glyph.advance;
    // The width reaches to the last glyph that is not a space, so spaces at the end do not push
    // aligned text aside.
    if (glyph.advance > 0 && TakesRoomAtLineEnd(glyph)) line.width = std::max(line.width, x);
    // A glyph raised by 3 with an ascent of 8 and a descent of 2 needs 11 above the baseline and
    // nothing below.
    line.ascent = std::max(line.ascent, glyph.ascent + glyph.style.raise);
    line.descent = std::max(line.descent, glyph.descent - glyph.style.raise);
  }
  return line;
}

}  // namespace host
