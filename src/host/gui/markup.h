#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/base/maths.h"

// Reads the tags of rich text; docs/content.md lists them. Any thread may call this.
namespace host {

/// The bits of a font style.
enum FontStyle : int { kPlain = 0, kBold = 1, kItalic = 2, kUnderline = 4, kStrikethrough = 64 };

inline constexpr int kNoLink = -1;

struct TextStyle {
  /// What "em" means.
  float size = 0;
  /// How much smaller than `size` a superscript or subscript is.
  float scale = 1;
  /// Above the line's baseline.
  float raise = 0;
  /// None for the colour of the whole text.
  std::optional<Color> color;
  int font_style = kPlain;
  int link = kNoLink;
  /// No line may break before it.
  bool glued = false;
};

struct TextLink {
  std::string id;
  /// Without its tags.
  std::string text;
};

/// One character, or what a tag puts in the place of one.
struct TextItem {
  enum class Kind { Character, Space, Sprite };

  Kind kind;
  TextStyle style;
  /// Where it starts in the source, in bytes.
  std::size_t offset;
  char32_t character = 0;
  /// Of a space; it may be negative.
  float width = 0;
  /// Of a sprite: its number or its name. It points into the source.
  std::string_view sprite;
};

struct ParsedText {
  std::vector<TextItem> items;
  std::vector<TextLink> links;
};

/// What is no tag that it knows stays as text.
ParsedText ParseMarkup(std::string_view source, const TextStyle& base, bool read_tags);

}  // namespace host
