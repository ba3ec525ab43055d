/*
 * Reads the measures and pictures of characters from a TrueType font through SDL_ttf. One face
 * stays at a large size without hinting and supplies the measures, which are cached by character.
 * A second one, over the same bytes, is opened on the first drawing and changes size as asked, so
 * drawing never disturbs the measures.
 */
#include "host/graphics/font.h"

#include <SDL_ttf.h>

#include "host/base/type.h"
#include "host/graphics/sdl_handles.h"

namespace host {
namespace {

/// Measures come in whole pixels, so they are taken at a size where that loses nothing.
constexpr int kMeasuringSize = 2048;

float ShareOfSize(int measured) { return static_cast<float>(measured) / kMeasuringSize; }

}  // namespace

/// The font opened at one size. The bytes must outlive it.
class Font::Face {
 public:
  Face(const std::string& bytes, int size, int hinting) : size_(size) {
    // SDL_ttf counts these calls, so each face pairs its own with one `TTF_Quit`.
    if (TTF_Init() != 0) throw SdlError("fonts cannot be used");
    font_ = TTF_OpenFontRW(SDL_RWFromConstMem(bytes.data(), TruncateToInt(bytes.size())), 1, size);
    if (!font_) {
      // The destructor does not run when the constructor throws, so the count is settled here.
      TTF_Quit();
      throw SdlError("the font is no readable TTF");
    }
    TTF_SetFontHinting(font_, hinting);
  }
  Face(const Face&) = delete;
  Face& operator=(const Face&) = delete;
  ~Face() {
    TTF_CloseFont(font_);
    TTF_Quit();
  }

  TTF_Font* At(int size) {
    // The size is set only when it differs from the last one.
    if (std::exchange(size_, size) != size) TTF_SetFontSize(font_, size);
    return font_;
  }

 private:
  TTF_Font* font_;
  int size_;
};

std::shared_ptr<Font> Font::FromTtf(std::string bytes) { return std::make_shared<Font>(std::move(bytes)); }

Font::Font(std::string ttf_bytes)
    : bytes_(std::move(ttf_bytes)), measuring_face_(std::make_unique<Face>(bytes_, kMeasuringSize, TTF_HINTING_NONE)) {
  ascent_ = ShareOfSize(TTF_FontAscent(measuring_face_->At(kMeasuringSize)));
  // SDL_ttf gives the descent as a negative number: -512 of 2048 becomes 0.25.
  descent_ = ShareOfSize(-TTF_FontDescent(measuring_face_->At(kMeasuringSize)));
}

Font::~Font() = default;

float Font::Kerning(char32_t left, char32_t right) const {
  return ShareOfSize(TTF_GetFontKerningSizeGlyphs32(measuring_face_->At(kMeasuringSize), left, right));
}

const Font::Measures& Font::Measure(char32_t character) const {
  const auto [entry, is_new] = measures_.try_emplace(character);
  if (is_new) {
    TTF_Font* const face = measuring_face_->At(kMeasuringSize);
    // Stays 0 if the metrics cannot be read.
    int advance = 0;
    TTF_GlyphMetrics32(face, character, nullptr, nullptr, nullptr, nullptr, &advance);
    entry->second = {TTF_GlyphIsProvided32(face, character) != 0, ShareOfSize(advance)};
  }
  // The reference outlives later insertions, since a rehash of an `unordered_map` does not move
  // its elements.
  return entry->second;
}

GlyphPicture Font::Rasterize(char32_t character, int pixel_size, bool slanted) const {
  if (!drawing_face_) drawing_face_ = std::make_unique<Face>(bytes_, pixel_size, TTF_HINTING_LIGHT);
  TTF_Font* const face = drawing_face_->At(pixel_size);
  // Set on every call, because upright and slanted characters share the face.
  TTF_SetFontStyle(face, slanted ? TTF_STYLE_ITALIC : TTF_STYLE_NORMAL);
  // The shaded form has one byte a pixel, which is its coverage.
  const SdlHandle<SDL_Surface> surface(TTF_RenderGlyph32_Shaded(face, character, {255, 255, 255, 255}, {0, 0, 0, 255}));
  int left = 0, top = 0;
  if (!surface || TTF_GlyphMetrics32(face, character, &left, nullptr, nullptr, &top, nullptr) != 0) return {};

  // The picture starts at the pen unless the glyph reaches further left: a left of 2 gives 0, one
  // of -3 gives -3. Likewise its top is the ascent, or the glyph's own top if that is higher.
  GlyphPicture picture{surface->w, surface->h, Vector2(std::min(left, 0), std::max(top, TTF_FontAscent(face)))};
  for (int y = 0; y < surface->h; ++y) {
    // Rows may be padded, so the pitch leads to the next one while only the width is copied.
    const auto* const row = static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch;
    picture.coverage.insert(picture.coverage.end(), row, row + surface->w);
  }
  return picture;
}

void FontAsset::Describe(Type<FontAsset>& type) {
  type.Authored("font", &FontAsset::font);
  type.Authored("boldFont", &FontAsset::bold_font);
  type.Authored("fallbacks", &FontAsset::fallbacks);
  type.Authored("material", &FontAsset::material);
  type.Property("Material", &FontAsset::material);
}

}  // namespace host
