/*
 * Lays out rich text and checks its glyphs: line breaks, tags, annotations, preferred sizes,
 * fallback fonts, sprites and links. Tests set a source on one shared label and read the result
 * through Lines, GlyphOf or the drawn pixels. The label is as large as the screen and its font is
 * monospaced, so widths can be given in cells.
 */
#include "host/gui/text.h"

#include "support/ui_test.h"

namespace host {
namespace {

using testing::ElementsAre;

class TextLayoutTest : public test::UiTest {
 protected:
  RichText& text = *Show(R"({"name": "Label", "rect": {"size": [800, 600]},
      "components": [{"type": "RichText", "font": "DejaVuSansMono", "fontSize": 20}]})")
                        .GetComponent<RichText>();
  // Advance is for a size of 1 and the font size is 20. It reads text, so it has to be declared
  // after it.
  const float cell = text.GetFont()->font->Advance('x') * 20;

  /// What is shown of a source in that many columns, line by line.
  std::vector<std::string> Lines(std::string source, float columns) {
    text.SetText(std::move(source));
    text.GetRect().SetSize(kHorizontal, columns * cell);
    // Groups glyphs by baseline, highest first because y points up. Taking off the raise keeps
    // lifted glyphs with their line, and rounding keeps tiny differences from splitting one.
    std::map<float, std::string, std::greater<>> lines;
    for (const TextLayout::Glyph& glyph : text.Layout().Glyphs()) {
      // Characters below a space, such as the line break itself, are left out.
      if (glyph.character >= ' ') AppendCodePoint(lines[std::round(glyph.pen.y - glyph.style.raise)], glyph.character);
    }
    std::vector<std::string> shown;
    for (const auto& line : lines) shown.push_back(line.second);
    return shown;
  }

  // Gives the first match, and the character has to be in the current text, as the result of the
  // search is not checked.
  const TextLayout::Glyph& GlyphOf(char32_t character) {
    return *std::ranges::find(text.Layout().Glyphs(), character, &TextLayout::Glyph::character);
  }
};

TEST_F(TextLayoutTest, LinesBreakWhereAReaderExpects) {
  // The space at the break stays on the first line and may hang over: 8 characters in 7 columns.
  EXPECT_THAT(Lines("one two three", 7), ElementsAre("one two ", "three"));
  EXPECT_THAT(Lines("a\nb<br>c", 9), ElementsAre("a", "b", "c"));
  EXPECT_THAT(Lines("abcdefg", 3), ElementsAre("abc", "def", "g"));
  // Even with no width a line takes one character, or the layout could never move on.
  EXPECT_THAT(Lines("ab", 0), ElementsAre("a", "b"));
  EXPECT_THAT(Lines("well-known", 7), ElementsAre("well-", "known"));
  EXPECT_THAT(Lines("a b\u00A0cd", 4), ElementsAre("a ", "b\u00A0cd"));
  EXPECT_THAT(Lines("a <nobr>b cd</nobr>", 4), ElementsAre("a ", "b cd"));
  // The full stop may not begin a line, so it takes 三 down with it.
  EXPECT_THAT(Lines("a一二三。", 4), ElementsAre("a一二", "三。"));
}

TEST_F(TextLayoutTest, OnlyWellFormedTagsVanish) {
  for (const char* literal : {"1 < 2 > 0", "<foo>", "<color=#12>", "<size=big>", "<b", "</>", "<sprite>"}) {
    EXPECT_THAT(Lines(literal, 80), ElementsAre(literal));
  }
  // Tags may close out of order: </b> ends bold while red goes on. The size becomes 150% of 20 =
  // 30, #00F8 is a short form with full blue, and </color> returns to red. The stray </i> vanishes
  // too.
  EXPECT_THAT(Lines("<B>a<color=red>b</b><size=150%>c<#00F8>d</color>e</color></size></i>f", 80),
              ElementsAre("abcdef"));
  EXPECT_EQ(GlyphOf('b').style.font_style, kBold);
  EXPECT_EQ(GlyphOf('c').style.font_style, kPlain);
  EXPECT_EQ(GlyphOf('c').Size(), 30);
  EXPECT_EQ(GlyphOf('d').style.color->b, 1);
  EXPECT_EQ(GlyphOf('e').style.color, (Color{1, 0, 0, 1}));
  EXPECT_EQ(GlyphOf('f').style.color, std::nullopt);

  text.SetReadsTags(false);
  EXPECT_THAT(Lines("<b>", 80), ElementsAre("<b>"));
}

TEST_F(TextLayoutTest, AnAnnotationStandsOverItsBaseAndTheLineGoesOnBelow) {
  text.SetText("<space=0em>X<sup><voffset=1em><space=-0.5em>a</sup><space=1em>Y");
  // The space of -0.5em takes back 10 and the offset of 1em lifts by 20, so an em is the label's
  // 20 here although the letter itself is 10.
  EXPECT_NEAR(GlyphOf('a').pen.x, GlyphOf('X').pen.x + cell - 10, 0.01);
  EXPECT_NEAR(GlyphOf('a').pen.y, GlyphOf('X').pen.y + 20, 0.01);
  EXPECT_EQ(GlyphOf('a').Size(), 10);
  EXPECT_EQ(GlyphOf('Y').pen.y, GlyphOf('X').pen.y);
  // The raised letter has to stay inside the label, so the line makes room above itself.
  EXPECT_LE(GlyphOf('a').Box().Max().y, text.LocalRect().Max().y + 0.01);
}

TEST_F(TextLayoutTest, PreferredSizesAreWhatTheTextTakes) {
  EXPECT_EQ(text.PreferredHeight(), 0);
  text.SetText("abc de");
  const float line = text.PreferredHeight();
  EXPECT_NEAR(text.PreferredWidth(), 6 * cell, 0.01);
  // Exactly the preferred width must not wrap, which a small rounding error could cause.
  text.GetRect().SetSize(kHorizontal, text.PreferredWidth());
  EXPECT_EQ(text.PreferredHeight(), line);
  text.GetRect().SetSize(kHorizontal, 5 * cell);
  EXPECT_NEAR(text.PreferredHeight(), 2 * line, 0.01);

  text.SetAlignment(Alignment::BottomRight);
  EXPECT_THAT(GlyphOf('e').Box().Min() + Vector2(cell, 0), test::Near(text.LocalRect().Max().x, text.LocalRect().y));
}

TEST_F(TextLayoutTest, MissingCharactersComeFromAFallbackAndSpritesFromTheirAsset) {
  const auto font = std::make_shared<FontAsset>(text.GetFont()->font);
  // The null entry has to be skipped on the way to the second font.
  font->fallbacks = {nullptr, LoadFont("DejaVuSans")};
  const auto sprites = std::make_shared<SpriteAsset>();
  sprites->sprites = {std::make_shared<Sprite>(std::make_shared<Texture>(8, 4, Color{0, 1, 0, 1}))};
  sprites->sprites[0]->SetName("coin");
  text.SetFont(font);
  text.SetSpriteAsset(sprites);

  text.SetText(R"(<sprite name="coin"><sprite=0><sprite=7>xא)");
  EXPECT_EQ(GlyphOf(U'א').font, font->fallbacks[1]);
  EXPECT_EQ(GlyphOf('x').font, font->font);
  // The sprite of 8 by 4 is drawn 20 high and so 40 wide. Two of them make 80, and the unknown
  // index 7 takes no room.
  EXPECT_NEAR(GlyphOf('x').pen.x - text.LocalRect().x, 80, 0.01);
  EXPECT_EQ(ColorAt(60, 590), "#00FF00");
}

TEST_F(TextLayoutTest, ALinkIsFoundWhereItsGlyphsAreDrawn) {
  const Camera& camera = UseCamera();
  text.SetText(R"(ab<link="terms"><color=#FF0000>██</color></link>cd)");
  // The two blocks fill cells 2 to 4, so 2.5 is inside and 1.9 is still on the b. The same point
  // is checked for its colour, which ties the lookup to the picture.
  const Vector2 inside(2.5f * cell, 590);
  EXPECT_EQ(ColorAt(TruncateToInt(inside.x), 590), "#FF0000");
  const std::optional<TextLink> link = text.LinkAt(inside, &camera);
  ASSERT_TRUE(link);
  EXPECT_EQ(link->id, "terms");
  EXPECT_EQ(link->text, "██");
  EXPECT_FALSE(text.LinkAt({1.9f * cell, 590}, &camera));
  EXPECT_FALSE(text.LinkAt({inside.x, 500}, &camera));
}

TEST_F(TextLayoutTest, AbsurdValuesFromAScriptDrawNothingWorse) {
  SetGlobal("text", &text);
  for (const char* size : {"0", "-5", "1e30", "0/0", "1/0"}) {
    // The text holds a byte that is not valid UTF-8 along with huge size and space tags, and the
    // script also sets an alignment that is out of range.
    Lua(fmt::format(
        R"(text.Text = "<u><b>a\255 <size=1e9>b<space=99999999999em>c" text.FontSize = {0} text.LineSpacing = {0} text.Alignment = 77)",
        size));
    RunFrames();
    // Capture draws as well, so the values pass through rendering and not just layout.
    Display::Capture();
  }
  EXPECT_THAT(Errors(), testing::IsEmpty());
}

}  // namespace
}  // namespace host
