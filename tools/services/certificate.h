#pragma once

#include <string>

namespace services {

/// The two PEM files of a self-signed certificate for "localhost" and 127.0.0.1.
struct Certificate {
  /// The one in that folder, which is made at first use. Throws `std::runtime_error`, also when the files there are not
  /// a certificate and its key: they are left for their owner to remove.
  static Certificate In(const std::string& folder);

  /// What a client has to trust.
  std::string certificate_file;
  /// Readable by its owner only.
  std::string key_file;
};

}  // namespace services
