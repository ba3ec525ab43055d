#pragma once

#include <string>
#include <string_view>

namespace ZephonEngine {

/// A name from an index or a table, as it goes into a URL after a base: every byte but the letters, the digits,
/// "-._~" and "/" is percent-encoded, so that a "#", "?" or "%" in it reaches the server as part of the name and a
/// server that decodes the path finds the file of that name. The bases from the server list and the tables are used
/// as they are, and never go through this. Any thread.
std::string UrlPath(std::string_view name);

}  // namespace ZephonEngine
