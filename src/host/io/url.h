#pragma once

#include <string>
#include <string_view>

// Pieces of URLs (RFC 3986). Any thread may call these.
namespace host {

/// True when the URL begins with that scheme, in either letter case, and "://".
bool HasScheme(std::string_view url, std::string_view scheme);

/// Encodes every byte but the letters, the digits, "-_.~" and those in `also_allowed`, in upper-case hexadecimal.
std::string PercentEncode(std::string_view bytes, std::string_view also_allowed = "");

/// A "%" without two hexadecimal digits after it stands for itself.
std::string PercentDecode(std::string_view text);

}  // namespace host
