#pragma once

#include <string>

#include "host/base/asset.h"

namespace host {

/// A file's bytes as they are: any file whose extension has no decoder. Main thread only.
class TextAsset final : public Asset {
 public:
  explicit TextAsset(std::string bytes) : bytes_(std::move(bytes)) {}

  const std::string& Bytes() const { return bytes_; }

 private:
  const std::string bytes_;
};

}  // namespace host
