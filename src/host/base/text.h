#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <unordered_map>
#include <unordered_set>
#include <vector>

// Text is UTF-8 throughout, and byte arrays are `std::string` too. Any thread may call these.
namespace host {

struct TextHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};

/// Containers that can be searched with a `string_view`, without making a string.
template <class T>
using TextMap = std::unordered_map<std::string, T, TextHash, std::equal_to<>>;
using TextSet = std::unordered_set<std::string, TextHash, std::equal_to<>>;

/// The pieces between the separators, empty ones included. They point into `text`.
std::vector<std::string_view> Split(std::string_view text, char separator);
std::vector<std::string_view> Split(std::string_view text, std::string_view separator);

std::string Join(std::span<const std::string> pieces, std::string_view separator);

/// Without the ASCII white space at both ends.
std::string_view Trim(std::string_view text);

inline bool Contains(std::string_view text, std::string_view part) { return text.find(part) != text.npos; }
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

/// These change and compare ASCII letters only.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

/// Decimal numbers, whatever the culture. White space around them and a leading sign are accepted; anything else, and
/// overflow, give none.
std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseInt64(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

/// Fills the "{0}", "{1}" of a pattern that comes from content; "{{" and "}}" give one brace. An item may carry a width
/// ("{0,-8}") and a ":" suffix, which means nothing for a text. Throws `std::invalid_argument` for a malformed pattern
/// or an index without an argument.
std::string FormatIndexed(std::string_view pattern, std::span<const std::string> arguments);

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

/// Takes the first character off a text that is not empty. An invalid sequence gives the replacement character.
char32_t TakeCodePoint(std::string_view& text);
void AppendCodePoint(std::string& text, char32_t code_point);

/// With every invalid sequence replaced by the replacement character.
std::string ToValidUtf8(std::string_view bytes);
std::u16string ToUtf16(std::string_view text);
std::string FromUtf16(std::u16string_view text);

/// A C++ type's name as it is written in the source.
std::string ReadableName(const std::type_info& type);

}  // namespace host
