#pragma once

#include <string>
#include <string_view>
#include <vector>

// The patterns inside localized texts. They are scanned by hand, so a text of any length is safe. Any thread.
namespace TextPatterns {

/// Every brace pair around nothing but letters, digits, underscores and white space. The results point into `text`.
std::vector<std::string_view> FindPlaceholders(std::string_view text);

/// Without what stands between "<" and ">", and without square brackets.
std::string WithoutRichText(std::string_view text);

/// Turns each "<ruby value=top>main</ruby>" into the spacing tags that set `top` above `main`.
std::string RepalceRubyString(std::string_view text);
std::string GetRubyReplaceString(std::string_view topString, std::string_view mainString);

/// Turns each backslash, "u" and four hexadecimal digits into that UTF-16 unit.
std::string DecodeEscapes(std::string_view text);

}  // namespace TextPatterns
