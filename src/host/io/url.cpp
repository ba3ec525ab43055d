/*
 * Checks schemes and converts bytes to and from percent-encoding, one byte at a time and without
 * regard to the character set.
 */
#include "host/io/url.h"

#include <charconv>

#include "host/base/text.h"
#include "host/io/digest.h"

namespace host {
namespace {

bool IsUnreserved(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
         c == '.' || c == '~';
}

}  // namespace

bool HasScheme(std::string_view url, std::string_view scheme) {
  // A URL shorter than the scheme already fails the comparison, so the second substr cannot start
  // past its end.
  return EqualsIgnoringCase(url.substr(0, scheme.size()), scheme) && url.substr(scheme.size()).starts_with("://");
}

std::string PercentEncode(std::string_view bytes, std::string_view also_allowed) {
  std::string text;
  for (const char& c : bytes) {
    if (IsUnreserved(c) || also_allowed.find(c) != also_allowed.npos) {
      text += c;
    } else {
      // One byte becomes three characters: a space gives "%20".
      text += '%' + ToHex({&c, 1}, HexCase::Upper);
    }
  }
  return text;
}

std::string PercentDecode(std::string_view text) {
  std::string bytes;
  while (!text.empty()) {
    unsigned char byte = 0;
    // Both digits must be consumed: "%2F" gives one byte, while "%4G" stops at the G and keeps its
    // "%". Decoded bytes are not looked at again, so "%2541" gives "%41".
    const bool escaped = text.size() >= 3 && text[0] == '%' &&
                         std::from_chars(text.data() + 1, text.data() + 3, byte, 16).ptr == text.data() + 3;
    bytes += escaped ? static_cast<char>(byte) : text[0];
    text.remove_prefix(escaped ? 3 : 1);
  }
  return bytes;
}

}  // namespace host
