#pragma once

#include <optional>
#include <string>

#include "host/graphics/display.h"
#include "host/gui/graphic.h"
#include "host/gui/layout.h"
#include "host/gui/text_layout.h"

namespace host {

/// All that the kinds of text have in common, which is all but their fonts. A text that does not fit runs over the
/// edges of its rectangle, and one without a font shows nothing. Main thread only.
class TextGraphic : public Graphic, public LayoutSource {
 public:
  static void Describe(Type<TextGraphic>& type);

  const std::string& GetText() const { return text_; }
  void SetText(std::string text) { ChangeContent(text_, std::move(text)); }
  /// In the units of its rectangle.
  float FontSize() const { return font_size_; }
  void SetFontSize(float size) { ChangeContent(font_size_, size); }
  /// `FontStyle` bits.
  int GetFontStyle() const { return font_style_; }
  void SetFontStyle(int style) { ChangeContent(font_style_, style); }
  bool ReadsTags() const { return read_tags_; }
  void SetReadsTags(bool read) { ChangeContent(read_tags_, read); }
  Alignment GetAlignment() const { return alignment_; }
  void SetAlignment(Alignment alignment) { ChangeLook(alignment_, alignment); }
  bool Wraps() const { return wrap_; }
  void SetWraps(bool wrap) { ChangeShape(wrap_, wrap); }
  /// A factor.
  float LineSpacing() const { return line_spacing_; }
  void SetLineSpacing(float spacing) { ChangeShape(line_spacing_, spacing); }

  /// Without any wrapping.
  float PreferredWidth() const;
  /// At its present width.
  float PreferredHeight() const;
  LayoutSizes Measure(Axis axis) const override;

  /// Up to date, in the space of its rectangle. Valid until the text changes.
  const TextLayout& Layout() const;
  /// The link under a screen point; none when there is none. `camera` is null on an overlay canvas.
  std::optional<TextLink> LinkAt(Vector2 screen, const Camera* camera) const;

  // For an input field.
  void SetClipped(bool clipped) { clipped_ = clipped; }
  /// Shows a caret before that byte, and shifts the text to keep it inside the rectangle.
  void SetCaret(std::optional<std::size_t> offset) { caret_ = offset; }

  void DrawOnCanvas(DrawList& list, Paint paint) const override;

 protected:
  void PopulateMesh(UIMesh&) override { Layout(); }
  virtual Typefaces GetTypefaces() const = 0;

  /// For the setters of whatever changes the glyphs.
  template <class T>
  void ChangeContent(T& member, T value) {
    if (!Change(member, std::move(value))) return;
    layout_.reset();
    SetAllDirty();
  }

 private:
  TextLayout& Shaped() const;
  TextLayout::Setting GetSetting() const;

  std::string text_;
  float font_size_ = 24;
  int font_style_ = kPlain;
  bool read_tags_ = true;
  Alignment alignment_ = Alignment::TopLeft;
  bool wrap_ = true;
  float line_spacing_ = 1;
  bool clipped_ = false;
  std::optional<std::size_t> caret_;

  mutable std::optional<TextLayout> layout_;
  /// What the layout was last arranged for.
  mutable std::optional<std::tuple<Rect, Alignment, bool, float>> arranged_for_;
};

/// A text in one font. Main thread only.
class Text : public TextGraphic {
 public:
  static void Describe(Type<Text>& type);

  const std::shared_ptr<Font>& GetFont() const { return font_; }
  void SetFont(std::shared_ptr<Font> font) { ChangeContent(font_, std::move(font)); }

 private:
  Typefaces GetTypefaces() const override { return {font_}; }

  std::shared_ptr<Font> font_;
};

/// What rich text on a canvas and in the world have in common: a font asset, inline sprites and a material. Main thread
/// only.
class RichTextGraphic : public TextGraphic {
 public:
  static void Describe(Type<RichTextGraphic>& type);

  const std::shared_ptr<FontAsset>& GetFont() const { return font_; }
  /// A new font brings its own material.
  void SetFont(std::shared_ptr<FontAsset> font);
  const std::shared_ptr<SpriteAsset>& GetSpriteAsset() const { return sprites_; }
  void SetSpriteAsset(std::shared_ptr<SpriteAsset> sprites) { ChangeContent(sprites_, std::move(sprites)); }

  /// Its material, replaced by a copy when it is first asked for, so that changes show on this text alone. Null when it
  /// has none.
  std::shared_ptr<Material> OwnMaterial();

 protected:
  /// Takes the font's material when it has been given none.
  void Awake() override;

 private:
  Typefaces GetTypefaces() const override;

  std::shared_ptr<FontAsset> font_;
  std::shared_ptr<SpriteAsset> sprites_;
  Ref<Material> own_material_;
};

/// Rich text on a canvas.
class RichText : public RichTextGraphic {};

/// Rich text that stands in the world by itself, without a canvas. On a plain transform it is aligned about the origin
/// and never wraps.
class WorldText : public RichTextGraphic, public Drawable {
 public:
  static void Describe(Type<WorldText>& type);

  void DrawOnCanvas(DrawList&, Paint) const override {}

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Draw(DrawList& list) override;

  int sorting_order_ = 0;
};

}  // namespace host
