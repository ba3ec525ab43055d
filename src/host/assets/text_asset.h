#pragma once

#include <string>

#include "host/base/asset.h"

namespace host {

/// A file's bytes as they are: any file whose extension has no decoder. Main thread only.
class TextAsset final : public Asset {
 public:
  explicit TextAsset(std::string bytes) : bytes_(std::move(bytes)) {}

  const std::string& Bytes() const { return bytes_; }
  /// The bytes without a leading UTF-8 byte-order mark.
  std::string_view Text() const {
    constexpr std::string_view kMark = "\xEF\xBB\xBF";
    return std::string_view(bytes_).substr(bytes_.starts_with(kMark) ? kMark.size() : 0);
  }

 private:
  const std::string bytes_;
};

}  // namespace host
