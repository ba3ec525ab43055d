#pragma once

#include <string>
#include <string_view>

// Percent-encoding (RFC 3986). Any thread may call these.
namespace host {

/// Encodes every byte but the letters, the digits, "-_.~" and those in `also_allowed`, in upper-case hexadecimal.
std::string PercentEncode(std::string_view bytes, std::string_view also_allowed = "");

/// A "%" without two hexadecimal digits after it stands for itself.
std::string PercentDecode(std::string_view text);

}  // namespace host
