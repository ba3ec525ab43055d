#pragma once

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "host/graphics/material.h"

namespace host {

/// The picture of one character at one size.
struct GlyphPicture {
  int width = 0;
  int height = 0;
  /// From the pen, on the baseline, to the picture's top left; y is up.
  Vector2 offset;
  /// Row by row from the top.
  std::vector<std::uint8_t> coverage;
};

/// A TrueType font. Its measures are shares of the font size, so a layout is the same on every screen. Main thread
/// only.
class Font final : public Asset {
 public:
  /// Throws `std::runtime_error` for bytes that are no font.
  static std::shared_ptr<Font> FromTtf(std::string bytes);

  explicit Font(std::string ttf_bytes);
  ~Font() override;

  /// How far it reaches above the baseline and below it.
  float Ascent() const { return ascent_; }
  float Descent() const { return descent_; }

  bool HasGlyph(char32_t character) const { return Measure(character).present; }
  float Advance(char32_t character) const { return Measure(character).advance; }
  float Kerning(char32_t left, char32_t right) const;

  /// Empty for a character without ink.
  GlyphPicture Rasterize(char32_t character, int pixel_size, bool slanted) const;

 private:
  class Face;

  struct Measures {
    bool present;
    float advance;
  };

  const Measures& Measure(char32_t character) const;

  const std::string bytes_;
  std::unique_ptr<Face> measuring_face_;
  /// Opened when something is first drawn.
  mutable std::unique_ptr<Face> drawing_face_;
  mutable std::unordered_map<char32_t, Measures> measures_;
  float ascent_ = 0;
  float descent_ = 0;
};

/// What rich text is set in: a font, the fonts that supply the characters it lacks, and a material. Main thread only.
class FontAsset final : public DataAsset {
 public:
  static void Describe(Type<FontAsset>& type);

  FontAsset() = default;
  explicit FontAsset(std::shared_ptr<Font> main_font) : font(std::move(main_font)) {}

  std::shared_ptr<Font> font;
  /// Bold text is thickened when there is none.
  std::shared_ptr<Font> bold_font;
  std::vector<std::shared_ptr<Font>> fallbacks;
  std::shared_ptr<Material> material = std::make_shared<Material>();
};

}  // namespace host
