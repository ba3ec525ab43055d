#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "host/base/object.h"

/// Byte arrays to and from the gzip format, for the scripts and their messages. Any thread.
struct ZipHelper {
  static void Describe(host::Type<ZipHelper>& type);

  static std::string Compress(std::string_view rawData);
  /// Throws `std::invalid_argument` without input, and `std::runtime_error` for a damaged stream.
  static std::string Decompress(std::optional<std::string_view> zippedData);
};
