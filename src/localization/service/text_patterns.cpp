/*
 * Scans localized texts for placeholders, rich text tags, ruby annotations and character escapes,
 * and rewrites the last three. The functions keep no state. The scanners walk forward through a
 * view of the text, and what does not fit a pattern completely stays in the result as it was.
 */
#include "localization/service/text_patterns.h"

#include <algorithm>
#include <charconv>

#include <fmt/core.h>

#include "host/base/text.h"

namespace TextPatterns {
namespace {

constexpr std::string_view kPlaceholderCharacters =
    "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ_ \t\n\v\f\r";
constexpr std::string_view kRubyOpen = "<ruby value=";
constexpr std::string_view kRubyClose = "</ruby>";

/// The width of one character of an annotation, in ems; one of the base text is three times as wide.
constexpr float kRubyUnit = 0.33f;

}  // namespace

std::vector<std::string_view> FindPlaceholders(std::string_view text) {
  std::vector<std::string_view> found;
  for (std::size_t open = text.find('{'); open != text.npos;) {
    const std::size_t end = text.find_first_not_of(kPlaceholderCharacters, open + 1);
    // The first character outside the permitted set must be the closing brace. In "{a{b}" the scan
    // from the first brace stops at the second, which then opens the match "{b}". An empty pair
    // "{}" matches too.
    if (end != text.npos && text[end] == '}') found.push_back(text.substr(open, end + 1 - open));
    open = text.find('{', end);
  }
  return found;
}

std::string WithoutRichText(std::string_view text) {
  std::string plain;
  // Without a "<", the search for ">" starts at npos and fails as well, which ends the loop. A "<"
  // that no ">" follows is kept.
  for (std::size_t open, close; (close = text.find('>', open = text.find('<'))) != text.npos;) {
    plain += text.substr(0, open);
    text.remove_prefix(close + 1);
  }
  plain += text;
  std::erase_if(plain, [](char c) { return c == '[' || c == ']'; });
  return plain;
}

std::string RepalceRubyString(std::string_view text) {
  std::string replaced;
  for (std::size_t open; (open = text.find(kRubyOpen)) != text.npos;) {
    replaced += text.substr(0, open);
    text.remove_prefix(open + kRubyOpen.size());

    // Neither piece may hold "<" or be empty; of several ">", the last possible one ends the annotation.
    const std::string_view inside = text.substr(0, text.find('<'));
    // The last character is left out of the search so that the main text cannot be empty. "a>b>c"
    // splits into "a>b" and "c", but "a>b>" into "a" and "b>".
    const std::size_t split = inside.substr(0, inside.size() - 1).rfind('>');
    if (split == inside.npos || split == 0 || !text.substr(inside.size()).starts_with(kRubyClose)) {
      // Only the opening is copied and passed over, so the scan moves on and can still find a
      // complete tag further along.
      replaced += kRubyOpen;
      continue;
    }
    replaced += GetRubyReplaceString(inside.substr(0, split), inside.substr(split + 1));
    text.remove_prefix(inside.size() + kRubyClose.size());
  }
  return replaced.append(text);
}

// Centres the narrower string on the wider one. One main character under five annotation
// characters measures 0.99 against 1.65, so lead is 0.33, back is 0, and the negative space of
// 1.32 returns to the start. The widths count UTF-16 units, so a surrogate pair counts as two
// characters.
std::string GetRubyReplaceString(std::string_view topString, std::string_view mainString) {
  const float main = kRubyUnit * static_cast<float>(3 * host::ToUtf16(mainString).size());
  const float top = kRubyUnit * static_cast<float>(host::ToUtf16(topString).size());
  const float lead = std::max(top - main, 0.0f) * 0.5f;
  const float back = std::max(main - top, 0.0f) * 0.5f;
  // Always with ".", whatever the culture, or the tags would not parse.
  return fmt::format("<space={:.7g}em>{}<sup><voffset=1em><space=-{:.7g}em>{}</sup><space={:.7g}em>", lead, mainString,
                     main + lead - back, topString, back);
}

std::string DecodeEscapes(std::string_view text) {
  constexpr std::string_view kMark = "\\u";
  constexpr std::size_t kDigits = 4;
  if (!host::Contains(text, kMark)) return std::string(text);

  // Gathered as UTF-16, so that two escapes can make one surrogate pair.
  std::u16string units;
  for (std::size_t at; (at = text.find(kMark)) != text.npos;) {
    const std::string_view digits = text.substr(at + kMark.size(), kDigits);
    std::uint16_t unit = 0;
    // All four characters must be read as digits. If not, only the mark is copied, and what
    // follows it is scanned again.
    const bool valid = std::from_chars(digits.begin(), digits.end(), unit, 16).ptr - digits.begin() == kDigits;
    units += host::ToUtf16(text.substr(0, valid ? at : at + kMark.size()));
    if (valid) units += static_cast<char16_t>(unit);
    text.remove_prefix(at + kMark.size() + (valid ? kDigits : 0));
  }
  return host::FromUtf16(units + host::ToUtf16(text));
}

}  // namespace TextPatterns
