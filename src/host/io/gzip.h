#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The gzip format (RFC 1952), in memory. Any thread may call these.
namespace host {

/// At the default level. The same bytes always give the same stream.
std::string Gzip(std::string_view bytes);

/// Empty input gives empty output, and whatever follows the last member is ignored. Throws `std::runtime_error` for a
/// stream that is damaged, cut short, or holds more than `max_size` bytes. A small stream can expand a thousandfold, so
/// each caller names what it can hold; the output never takes more memory than that.
std::string Gunzip(std::string_view stream, std::size_t max_size);

}  // namespace host
