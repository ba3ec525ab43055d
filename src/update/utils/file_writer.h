#pragma once

#include <string>
#include <string_view>

#include "host/base/files.h"

namespace com::quorra::utils {

/// Replaces a file with a text or with bytes. Throws `std::system_error`. Any thread.
struct FileWriter {
  static void write(const std::string& path, std::string_view content) { host::WriteFile(path, content); }
};

}  // namespace com::quorra::utils
