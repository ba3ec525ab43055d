/*
 * Turns the settings of a text into a `TextLayout` and keeps it until something makes it stale.
 * There are two stages: `Shaped` measures the glyphs once for a given content, font and size, and
 * `Layout` places them again when the rectangle, alignment, wrapping or line spacing has changed.
 * The preferred sizes need the first stage alone, while drawing, link lookup and the caret go
 * through the second. Rich text adds the material of a font asset, and world text draws itself
 * without a canvas.
 */
#include "host/gui/text.h"

#include "host/base/type.h"
#include "host/graphics/camera.h"

namespace host {
namespace {

constexpr float kCaretWidth = 2;

/// The shortest shift that brings `inner` inside `outer`.
Vector2 ShiftInto(const Rect& inner, const Rect& outer) {
  // Each axis stands alone. A caret from 99 to 101 in a box from 0 to 100 gets min(-1, 0) +
  // max(-99, 0) = -1.
  return glm::min(outer.Max() - inner.Max(), 0.0f) + glm::max(outer.Min() - inner.Min(), 0.0f);
}

}  // namespace

void TextGraphic::Describe(Type<TextGraphic>& type) {
  type.Authored("text", &TextGraphic::text_);
  type.Authored("fontSize", &TextGraphic::font_size_);
  type.Authored("fontStyle", &TextGraphic::font_style_);
  type.Authored("tags", &TextGraphic::read_tags_);
  type.Authored("alignment", &TextGraphic::alignment_);
  type.Authored("wrap", &TextGraphic::wrap_);
  type.Authored("lineSpacing", &TextGraphic::line_spacing_);

  type.Property("Text", &TextGraphic::GetText,
                [](TextGraphic& self, std::optional<std::string> text) { self.SetText(text.value_or("")); });
  type.Property("FontSize", &TextGraphic::FontSize, &TextGraphic::SetFontSize);
  type.Property("FontStyle", &TextGraphic::GetFontStyle, &TextGraphic::SetFontStyle);
  type.Property("ReadsTags", &TextGraphic::ReadsTags, &TextGraphic::SetReadsTags);
  type.Property("Alignment", &TextGraphic::GetAlignment, &TextGraphic::SetAlignment);
  type.Property("Wraps", &TextGraphic::Wraps, &TextGraphic::SetWraps);
  type.Property("LineSpacing", &TextGraphic::LineSpacing, &TextGraphic::SetLineSpacing);
  type.Property("PreferredWidth", &TextGraphic::PreferredWidth);
  type.Property("PreferredHeight", &TextGraphic::PreferredHeight);
}

float TextGraphic::PreferredWidth() const { return Shaped().Measure(0, {.wrap = false}).x; }

// With wrapping on, the height follows from the present width, so the width has to be settled
// before this is asked.
float TextGraphic::PreferredHeight() const { return Shaped().Measure(LocalRect().width, GetSetting()).y; }

LayoutSizes TextGraphic::Measure(Axis axis) const {
  return {.preferred = axis == kHorizontal ? PreferredWidth() : PreferredHeight()};
}

const TextLayout& TextGraphic::Layout() const {
  TextLayout& layout = Shaped();
  // `Shaped` has to run first: a fresh layout clears `arranged_for_`, so this comparison then
  // differs and the new glyphs get their places.
  if (Change(arranged_for_, {{LocalRect(), alignment_, wrap_, line_spacing_}}))
    layout.Arrange(LocalRect(), GetSetting());
  return layout;
}

std::optional<TextLink> TextGraphic::LinkAt(Vector2 screen, const Camera* camera) const {
  const std::optional<Vector2> point = FindRect() ? GetRect().ScreenToLocal(screen, camera) : std::nullopt;
  const int link = point ? Layout().LinkAt(*point) : kNoLink;
  return link == kNoLink ? std::nullopt : std::optional(Layout().Links()[link]);
}

void TextGraphic::DrawOnCanvas(DrawList& list, Paint paint) const {
  paint.tint = paint.tint * Tint();
  // Narrows a clip that was handed in and does not replace it. Without one, the bounds meet
  // themselves and stay as they are.
  if (clipped_ && FindRect()) {
    const Rect bounds = GetRect().ScreenBounds(list.GetCamera());
    paint.clip = Intersection(bounds, paint.clip.value_or(bounds));
  }
  Matrix4 to_world = GetTransform().LocalToWorld();
  if (caret_) {
    Rect caret = Layout().BoxAt(*caret_);
    caret.width = kCaretWidth;
    // The shift goes into the matrix, so the caret and the text move together. It is worked out at
    // each draw and stored nowhere.
    to_world *= TRS({ShiftInto(caret, LocalRect()), 0}, {}, Vector3(1));
    list.AddQuad(caret, {}, to_world, {nullptr, paint.tint * GetColor(), paint.clip, paint.snap});
  }
  Layout().Draw(list, to_world, GetColor(), paint);
}

TextLayout& TextGraphic::Shaped() const {
  if (!layout_) {
    // `fmax` turns a negative size, and one that is not a number, into 0.
    const TextStyle style{.size = std::fmax(font_size_, 0.0f), .font_style = font_style_};
    layout_.emplace(text_, style, read_tags_, GetTypefaces());
    arranged_for_.reset();
  }
  return *layout_;
}

TextLayout::Setting TextGraphic::GetSetting() const {
  // `LocalRect` is empty on a plain transform, and wrapping to a width of zero would cut the text
  // after nearly each glyph.
  return {wrap_ && FindRect(), PlaceOf(alignment_), line_spacing_};
}

void Text::Describe(Type<Text>& type) {
  type.Authored("font", &Text::font_);
  type.Property("Font", &Text::GetFont, &Text::SetFont);
}

void RichTextGraphic::Describe(Type<RichTextGraphic>& type) {
  type.Authored("font", &RichTextGraphic::font_);
  type.Authored("spriteAsset", &RichTextGraphic::sprites_);
  type.Property("Font", &RichTextGraphic::GetFont, &RichTextGraphic::SetFont);
  type.Property("SpriteAsset", &RichTextGraphic::GetSpriteAsset, &RichTextGraphic::SetSpriteAsset);
  type.Property("OwnMaterial", &RichTextGraphic::OwnMaterial);
}

void RichTextGraphic::SetFont(std::shared_ptr<FontAsset> font) {
  // Compared before the font is moved away below. Taking the font away leaves the material in
  // place.
  if (font && font != font_) SetMaterial(font->material);
  ChangeContent(font_, std::move(font));
}

std::shared_ptr<Material> RichTextGraphic::OwnMaterial() {
  // The copy is remembered, so a later call returns it as it is. A material set since then, as by
  // a new font, no longer matches and is copied in its turn.
  if (GetMaterial() && own_material_ != GetMaterial().get()) {
    SetMaterial(GetMaterial()->Copy());
    own_material_ = GetMaterial();
  }
  return GetMaterial();
}

void RichTextGraphic::Awake() {
  // The authored font goes straight into its field, past `SetFont`, so its material is picked up
  // here.
  if (font_ && !GetMaterial()) SetMaterial(font_->material);
}

Typefaces RichTextGraphic::GetTypefaces() const {
  return font_ ? Typefaces{font_->font, font_->bold_font, font_->fallbacks, sprites_.get()} : Typefaces();
}

void WorldText::Describe(Type<WorldText>& type) {
  type.Authored("sortingOrder", &WorldText::sorting_order_);
  type.Field("SortingOrder", &WorldText::sorting_order_);
}

void WorldText::OnEnable() {
  RichTextGraphic::OnEnable();
  Display::Show(*this);
}

void WorldText::OnDisable() {
  RichTextGraphic::OnDisable();
  Display::Hide(*this);
}

void WorldText::Draw(DrawList& list) {
  if (!list.Sees(Owner().Layer())) return;
  list.SetOrder(
      {.order = sorting_order_, .distance = list.GetCamera()->WorldToViewportPoint(GetTransform().Position()).z});
  // Named with its class because `WorldText` overrides this method to do nothing, and a plain call
  // would end there.
  TextGraphic::DrawOnCanvas(list, {});
}

}  // namespace host
