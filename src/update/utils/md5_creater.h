#pragma once

#include <istream>
#include <stop_token>
#include <string>
#include <string_view>

namespace com::quorra::utils {

/// MD5 digests as 32 lower-case hexadecimal digits. Any thread.
struct MD5Creater {
  static std::string Md5Hash(std::string_view bytes);
  /// Of the rest of the stream.
  static std::string Md5Hash(std::istream& stream);
  /// Throws `std::system_error` when the file cannot be read, and when it is asked to stop.
  static std::string Md5HashOfFile(const std::string& path, std::stop_token stop = {});
};

}  // namespace com::quorra::utils
