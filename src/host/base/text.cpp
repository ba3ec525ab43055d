/*
 * Cuts, joins, parses and formats text, and converts between UTF-8 and UTF-16. `TakeCodePoint`
 * decodes and `AppendCodePoint` encodes; the conversions are loops around them, so bad input turns
 * into replacement characters instead of an error. Splitting and trimming return views, so the
 * caller's text must outlive the result. The format items read their index and width with the same
 * strict parser that callers use.
 */
#include "host/base/text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <stdexcept>

#include <cxxabi.h>

namespace host {
namespace {

// Each surrogate range ends where the next constant begins: high ones are 0xD800 to 0xDBFF, low
// ones 0xDC00 to 0xDFFF. `kLastCodePoint` is itself valid.
constexpr char32_t kHighSurrogates = 0xD800;
constexpr char32_t kLowSurrogates = 0xDC00;
constexpr char32_t kSurrogatesEnd = 0xE000;
constexpr char32_t kSupplementary = 0x10000;
constexpr char32_t kLastCodePoint = 0x10FFFF;

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

template <class Number>
std::optional<Number> Parse(std::string_view text) {
  text = Trim(text);
  // `from_chars` takes a minus but no plus, so the plus is dropped here. "+-5" keeps its plus and
  // is therefore rejected.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  Number value{};
  const char* const end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  // Stopping early means trailing characters, as in "12x". Empty text is already an error from
  // `from_chars`.
  if (error != std::errc() || stop != end) return std::nullopt;
  return value;
}

/// Appends one "index[,width][:suffix]" item; false when it is malformed.
bool AppendItem(std::string& out, std::string_view item, std::span<const std::string> arguments) {
  constexpr int kWidest = 1'000'000;
  item = item.substr(0, item.find(':'));
  const std::size_t comma = item.find(',');
  const std::optional<int> index = ParseInt(item.substr(0, comma));
  // No comma means no padding, but a comma with nothing after it is malformed.
  const std::optional<int> width = comma == item.npos ? 0 : ParseInt(item.substr(comma + 1));
  if (!index || *index < 0 || *index >= std::ssize(arguments)) return false;
  // Checked before `std::abs`, which is undefined for the smallest int. It also bounds the padding
  // that a pattern can ask for.
  if (!width || *width <= -kWidest || *width >= kWidest) return false;

  const std::string& argument = arguments[*index];
  // Width counts UTF-16 units, not bytes. With "abc", a width of 8 puts five spaces in front and
  // -8 puts five behind; an argument that is too long is never cut.
  const std::ptrdiff_t room = *width == 0 ? 0 : std::abs(*width) - std::ssize(ToUtf16(argument));
  const std::string padding(std::max<std::ptrdiff_t>(room, 0), ' ');
  out += *width > 0 ? padding + argument : argument + padding;
  return true;
}

}  // namespace

std::vector<std::string_view> Split(std::string_view text, char separator) {
  return Split(text, std::string_view(&separator, 1));
}

std::vector<std::string_view> Split(std::string_view text, std::string_view separator) {
  std::vector<std::string_view> pieces;
  // An empty separator would be found at 0 forever, so it skips the loop and the whole text comes
  // back as one piece.
  for (std::size_t end; !separator.empty() && (end = text.find(separator)) != text.npos;) {
    pieces.push_back(text.substr(0, end));
    text.remove_prefix(end + separator.size());
  }
  pieces.push_back(text);
  return pieces;
}

std::string Join(std::span<const std::string> pieces, std::string_view separator) {
  std::string joined;
  for (const std::string& piece : pieces) {
    // Compares addresses, not contents, so an empty or repeated piece still gets its separator.
    if (&piece != pieces.data()) joined += separator;
    joined += piece;
  }
  return joined;
}

std::string_view Trim(std::string_view text) {
  const auto is_space = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
  while (!text.empty() && is_space(text.front())) text.remove_prefix(1);
  while (!text.empty() && is_space(text.back())) text.remove_suffix(1);
  return text;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
  std::string replaced;
  // The search goes on behind each match and never looks at inserted text: replacing "aa" with "a"
  // in "aaa" gives "aa". An empty `from` changes nothing.
  for (std::size_t at; !from.empty() && (at = text.find(from)) != text.npos;) {
    replaced.append(text.substr(0, at)).append(to);
    text.remove_prefix(at + from.size());
  }
  return replaced.append(text);
}

std::string ToLower(std::string_view text) {
  std::string lower(text);
  std::ranges::transform(lower, lower.begin(), Lower);
  return lower;
}

std::string ToUpper(std::string_view text) {
  std::string upper(text);
  std::ranges::transform(upper, upper.begin(), Upper);
  return upper;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) { return std::ranges::equal(a, b, {}, Lower, Lower); }

std::optional<int> ParseInt(std::string_view text) { return Parse<int>(text); }

std::optional<std::int64_t> ParseInt64(std::string_view text) { return Parse<std::int64_t>(text); }

std::optional<double> ParseDouble(std::string_view text) {
  const std::optional<double> value = Parse<double>(text);
  // `from_chars` also reads "inf" and "nan"; those give none.
  return value && std::isfinite(*value) ? value : std::nullopt;
}

std::string FormatIndexed(std::string_view pattern, std::span<const std::string> arguments) {
  std::string out;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    const char c = pattern[i];
    if (c != '{' && c != '}') {
      // Doubled braces are handled before items, so "{{0}}" gives "{0}" and reads no argument.
      out += c;
    } else if (i + 1 < pattern.size() && pattern[i + 1] == c) {
      out += pattern[++i];
    } else {
      const std::size_t close = pattern.find('}', i);
      if (c == '}' || close == pattern.npos || !AppendItem(out, pattern.substr(i + 1, close - i - 1), arguments)) {
        throw std::invalid_argument("malformed format, or too few arguments for it: " + std::string(pattern));
      }
      // Lands on the closing brace, which the loop's increment then steps over.
      i = close;
    }
  }
  return out;
}

char32_t TakeCodePoint(std::string_view& text) {
  const auto lead = static_cast<unsigned char>(text.front());
  text.remove_prefix(1);
  if (lead < 0x80) return lead;
  // 0x80 to 0xBF cannot start a character, 0xC0 and 0xC1 could only start overlong forms, and
  // leads above 0xF4 lie past the last code point.
  if (lead < 0xC2 || lead > 0xF4) return kReplacementCharacter;

  int remaining = lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
  // Keeps the payload bits of the lead: five, four or three for one, two or three bytes to follow.
  char32_t code_point = lead & (0x3F >> remaining);
  // The range of the second byte rules out overlong forms, surrogates and whatever lies past the last code point.
  unsigned char low = lead == 0xE0 ? 0xA0 : lead == 0xF0 ? 0x90 : 0x80;
  unsigned char high = lead == 0xED ? 0x9F : lead == 0xF4 ? 0x8F : 0xBF;
  for (; remaining > 0; --remaining, low = 0x80, high = 0xBF) {
    const auto next = static_cast<unsigned char>(text.empty() ? 0 : text.front());
    // The offending byte stays in `text` and is read as a new start: 0xE2 0x41 gives a replacement
    // character, then "A". At the end of the text the 0 falls below `low` and fails as well.
    if (next < low || next > high) return kReplacementCharacter;
    code_point = code_point << 6 | (next & 0x3F);
    text.remove_prefix(1);
  }
  return code_point;
}

void AppendCodePoint(std::string& text, char32_t code_point) {
  if (code_point > kLastCodePoint || (code_point >= kHighSurrogates && code_point < kSurrogatesEnd)) {
    code_point = kReplacementCharacter;
  }
  const int trailing = code_point < 0x80 ? 0 : code_point < 0x800 ? 1 : code_point < kSupplementary ? 2 : 3;
  constexpr unsigned char kLeadBits[] = {0x00, 0xC0, 0xE0, 0xF0};
  // The lead holds the top bits and each trailing byte six more. U+20AC has two trailing bytes and
  // becomes 0xE2 0x82 0xAC.
  text += static_cast<char>(kLeadBits[trailing] | code_point >> 6 * trailing);
  for (int i = trailing - 1; i >= 0; --i) text += static_cast<char>(0x80 | (code_point >> 6 * i & 0x3F));
}

std::string ToValidUtf8(std::string_view bytes) {
  std::string text;
  text.reserve(bytes.size());
  while (!bytes.empty()) AppendCodePoint(text, TakeCodePoint(bytes));
  return text;
}

std::u16string ToUtf16(std::string_view text) {
  std::u16string units;
  units.reserve(text.size());
  while (!text.empty()) {
    const char32_t code_point = TakeCodePoint(text);
    if (code_point < kSupplementary) {
      units += static_cast<char16_t>(code_point);
    } else {
      // U+1F600 less 0x10000 is 0xF600, which gives 0xD83D and 0xDE00. The low half needs no
      // subtraction, because 0x10000 has no bits in the lowest ten.
      units += static_cast<char16_t>(kHighSurrogates + ((code_point - kSupplementary) >> 10));
      units += static_cast<char16_t>(kLowSurrogates + (code_point & 0x3FF));
    }
  }
  return units;
}

std::string FromUtf16(std::u16string_view text) {
  std::string bytes;
  bytes.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    char32_t code_point = text[i];
    const char32_t next = i + 1 < text.size() ? text[i + 1] : 0;
    // Only a high surrogate followed by a low one is combined. A lone one passes through as it is,
    // and `AppendCodePoint` replaces it.
    if (code_point >= kHighSurrogates && code_point < kLowSurrogates && next >= kLowSurrogates &&
        next < kSurrogatesEnd) {
      code_point = kSupplementary + ((code_point - kHighSurrogates) << 10) + (next - kLowSurrogates);
      ++i;
    }
    AppendCodePoint(bytes, code_point);
  }
  return bytes;
}

std::string ReadableName(const std::type_info& type) {
  // The demangled name is allocated with `malloc`, hence `std::free`. On failure it is null and
  // the raw name is returned.
  const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                    std::free);
  return name ? name.get() : type.name();
}

}  // namespace host
