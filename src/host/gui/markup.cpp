/*
 * Turns rich text into a flat list of items, each with a copy of the whole style in force at its
 * place. The parser eats the source from the front: it first tries to take a complete tag, and
 * otherwise takes one code point as text. An opening tag changes the running style and remembers
 * the style from before it; a closing tag uses that to undo its own properties. Sprites point into
 * the source, so the source has to outlive the result.
 */
#include "host/gui/markup.h"

#include <charconv>

#include "host/base/text.h"

namespace host {
namespace {

constexpr std::size_t kLongestTag = 256;
constexpr float kLargestLength = 10000;
constexpr float kScriptScale = 0.5f;
constexpr float kSuperscriptRaise = 0.4f;
constexpr float kSubscriptRaise = -0.12f;

constexpr std::pair<std::string_view, std::string_view> kNamedColors[] = {
    {"black", "#000000"}, {"blue", "#0000FF"},   {"green", "#00FF00"},  {"grey", "#808080"}, {"orange", "#FF8000"},
    {"red", "#FF0000"},   {"purple", "#A020F0"}, {"yellow", "#FFEB04"}, {"white", "#FFFFFF"}};

constexpr std::pair<std::string_view, FontStyle> kStyleTags[] = {
    {"b", kBold}, {"i", kItalic}, {"u", kUnderline}, {"s", kStrikethrough}};

std::string_view Unquoted(std::string_view value) {
  value = Trim(value);
  if (!value.starts_with('"') && !value.starts_with('\'')) return value;
  // If the closing quote is missing, find gives npos and substr takes all the rest. Whatever
  // follows a closing quote is dropped.
  return value.substr(1, value.find(value.front(), 1) - 1);
}

/// A name, or "#" and three, four, six or eight digits.
std::optional<Color> ParseColor(std::string_view text) {
  for (const auto& [name, digits] : kNamedColors) {
    // The digits start with "#", which no name does, so this calls itself only once.
    if (EqualsIgnoringCase(name, text)) return ParseColor(digits);
  }
  if (!text.starts_with('#')) return std::nullopt;
  text.remove_prefix(1);
  // Five digits get a width of 2 and then fail the next check, as 6 or 8 are needed.
  const std::size_t width = text.size() > 4 ? 2 : 1;
  if (text.size() != 3 * width && text.size() != 4 * width) return std::nullopt;
  // Alpha stays 1 when there is no fourth channel.
  Vector4 channels(1);
  for (int i = 0; !text.empty(); ++i, text.remove_prefix(width)) {
    unsigned value = 0;
    if (std::from_chars(text.data(), text.data() + width, value, 16).ptr != text.data() + width) return std::nullopt;
    // A single digit over 15 equals the doubled digit over 255: the 8 of "#F80" is 8 / 15, the
    // same as 0x88 / 255.
    channels[i] = value / (width == 1 ? 15.0f : 255.0f);
  }
  return Color{channels.r, channels.g, channels.b, channels.a};
}

/// Units of the canvas, or "em" or "%" of the font size.
std::optional<float> ParseLength(std::string_view text, float font_size) {
  // The min turns npos, for a text without a unit, into the text's length.
  const std::size_t digits = std::min(text.find_first_not_of("+-.0123456789"), text.size());
  const std::string_view unit = text.substr(digits);
  const std::optional<double> number = ParseDouble(text.substr(0, digits));
  if (!number || !(unit.empty() || unit == "px" || unit == "em" || unit == "%")) return std::nullopt;
  // At a font size of 20, both "1.5em" and "150%" come to 30.
  const float factor = unit == "em" ? font_size : unit == "%" ? font_size / 100 : 1;
  return std::clamp<double>(*number * factor, -kLargestLength, kLargestLength);
}

class Parser {
 public:
  Parser(std::string_view source, const TextStyle& base) : source_(source), rest_(source), base_(base), style_(base) {}

  ParsedText Run(bool read_tags) {
    while (!rest_.empty()) {
      // The number of bytes taken so far. What a tag inserts therefore gets the offset of its "<".
      offset_ = source_.size() - rest_.size();
      if (!read_tags || !TakeTag()) AddCharacter(TakeCodePoint(rest_));
    }
    // Moves the result out, so a parser is good for one run.
    return std::move(parsed_);
  }

 private:
  struct OpenTag {
    std::string name;
    TextStyle before;
  };

  bool TakeTag() {
    if (!rest_.starts_with('<')) return false;
    // The limit keeps a text full of stray "<" from being searched to its end for each of them.
    const std::size_t end = rest_.substr(0, kLongestTag).find('>');
    if (end == rest_.npos) return false;
    const std::string_view tag = rest_.substr(1, end - 1);
    // A refused tag leaves rest_ untouched, so its "<" becomes a character and reading goes on
    // right behind it.
    if (!(tag.starts_with('/') ? Close(ToLower(tag.substr(1))) : Open(tag))) return false;
    rest_.remove_prefix(end + 1);
    return true;
  }

  bool Open(std::string_view tag) {
    const bool bare_color = tag.starts_with('#');
    const std::string name = bare_color ? "color" : ToLower(tag.substr(0, tag.find_first_of("= ")));
    const std::size_t equals = tag.find('=');
    // For "<#F80>" the whole tag is the value, as ParseColor wants the "#" too.
    const std::string_view value = bare_color ? tag : equals == tag.npos ? "" : Unquoted(tag.substr(equals + 1));
    if (Insert(name, value)) return true;
    // Copied before Restyle changes the style, but kept only if the tag is accepted.
    const TextStyle before = style_;
    if (!Restyle(name, value)) return false;
    open_.push_back({name, before});
    return true;
  }

  /// The tags that stand for something, and are never closed.
  bool Insert(std::string_view name, std::string_view value) {
    if (name == "br") {
      AddCharacter('\n');
    } else if (name == "sprite" && !value.empty()) {
      parsed_.items.push_back({.kind = TextItem::Kind::Sprite, .style = style_, .offset = offset_, .sprite = value});
    } else if (const auto width = ParseLength(value, style_.size); name == "space" && width) {
      parsed_.items.push_back({.kind = TextItem::Kind::Space, .style = style_, .offset = offset_, .width = *width});
    } else {
      return false;
    }
    return true;
  }

  bool Restyle(std::string_view name, std::string_view value) {
    if (const int bit = StyleBit(name)) {
      style_.font_style |= bit;
    } else if (const auto color = ParseColor(value); name == "color" && color) {
      style_.color = color;
    } else if (const auto size = ParseLength(value, base_.size); name == "size" && size) {
      const bool relative = value.starts_with('+') || value.starts_with('-');
      // Sizes go by the base and not by the present size, so nested ones do not multiply. With a
      // base of 20, "50%" is 10 and "-25%" is 20 - 5 = 15.
      style_.size = std::max(*size + (relative ? base_.size : 0), 0.0f);
    } else if (const auto raise = ParseLength(value, style_.size); name == "voffset" && raise) {
      style_.raise = *raise;
    } else if (name == "sup" || name == "sub") {
      // Uses the scale from before this tag. At size 20 a superscript rises by 8 and is scaled to
      // 0.5; another one inside it rises by 20 * 0.5 * 0.4 = 4 more.
      style_.raise += style_.size * style_.scale * (name == "sup" ? kSuperscriptRaise : kSubscriptRaise);
      style_.scale *= kScriptScale;
      style_.glued = true;
    } else if (name == "nobr") {
      style_.glued = true;
    } else if (name == "link") {
      // The index that the entry pushed next will have.
      style_.link = static_cast<int>(parsed_.links.size());
      parsed_.links.push_back({std::string(value)});
    } else {
      return false;
    }
    return true;
  }

  /// Takes back only what that tag set, so tags may overlap.
  bool Close(const std::string& name) {
    // Searched from the back, so the innermost open tag of that name is the one closed.
    const auto open = std::find_if(open_.rbegin(), open_.rend(), [&](const OpenTag& tag) { return tag.name == name; });
    // A closing tag that matches no open one restores the present style: it changes nothing, but
    // is still taken out of the text.
    const TextStyle before = open == open_.rend() ? style_ : open->before;
    // base() of a reverse iterator points one element further on, so std::next is needed to erase
    // the one that was found.
    if (open != open_.rend()) open_.erase(std::next(open).base());

    if (const int bit = StyleBit(name)) {
      // Puts back this bit alone: in "<b><i></b>" the italics stay on, and closing an inner "b"
      // leaves the outer one's bold.
      style_.font_style = (style_.font_style & ~bit) | (before.font_style & bit);
    } else if (name == "color") {
      style_.color = before.color;
    } else if (name == "size") {
      style_.size = before.size;
    } else if (name == "voffset") {
      style_.raise = before.raise;
    } else if (name == "sup" || name == "sub") {
      // This also ends an offset that was opened inside it, which annotations rely on.
      style_.raise = before.raise;
      style_.scale = before.scale;
      style_.glued = before.glued;
    } else if (name == "nobr") {
      style_.glued = before.glued;
    } else if (name == "link") {
      style_.link = before.link;
    } else {
      return false;
    }
    return true;
  }

  // The plain style is 0, so callers can use the result as a test for whether the name is a style
  // tag.
  static int StyleBit(std::string_view name) {
    for (const auto& [tag, bit] : kStyleTags) {
      if (tag == name) return bit;
    }
    return kPlain;
  }

  void AddCharacter(char32_t character) {
    parsed_.items.push_back({TextItem::Kind::Character, style_, offset_, character});
    // Spaces and sprites do not come through here, so they leave nothing in the link's text; a
    // "br" leaves its line break.
    if (style_.link != kNoLink) AppendCodePoint(parsed_.links[style_.link].text, character);
  }

  const std::string_view source_;
  std::string_view rest_;
  std::size_t offset_ = 0;
  const TextStyle base_;
  TextStyle style_;
  std::vector<OpenTag> open_;
  ParsedText parsed_;
};

}  // namespace

ParsedText ParseMarkup(std::string_view source, const TextStyle& base, bool read_tags) {
  return Parser(source, base).Run(read_tags);
}

}  // namespace host
