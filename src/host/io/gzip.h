#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The gzip format (RFC 1952), in memory. Any thread may call these.
namespace host {

/// A small stream can expand a thousandfold, so there is a bound on what one may fill the memory with.
inline constexpr std::size_t kMaxGunzippedSize = std::size_t{1} << 30;

/// At the default level. The same bytes always give the same stream.
std::string Gzip(std::string_view bytes);

/// Empty input gives empty output, and whatever follows the last member is ignored. Throws `std::runtime_error` for a
/// stream that is damaged, cut short, or holds more than `max_size` bytes.
std::string Gunzip(std::string_view stream, std::size_t max_size = kMaxGunzippedSize);

}  // namespace host
