#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "host/base/object.h"

/// Byte arrays to and from the gzip format, for the scripts and their messages. Any thread.
struct ZipHelper {
  /// The scripts hand on the game server's bytes, and a message of a megabyte can expand a thousandfold. This much,
  /// with the scripts' own copy of it, a phone can spare beside the game.
  static constexpr std::size_t kMaxDecompressedSize = 64 * 1024 * 1024;

  static void Describe(host::Type<ZipHelper>& type);

  static std::string Compress(std::string_view rawData);
  /// Throws `std::invalid_argument` without input, and `std::runtime_error` for a damaged stream or one that holds more
  /// than `kMaxDecompressedSize` bytes.
  static std::string Decompress(std::optional<std::string_view> zippedData);
};
