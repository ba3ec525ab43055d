#pragma once

#include <string>

#include <sys/types.h>

#include "support/sandbox.h"

namespace test {

/// A real nginx that serves the folder "published" below a test's folder on a free loopback port, for as long as this
/// object lives: a content server that decodes the paths that it is asked for as the web servers of a real release
/// do. It needs no world. Its configuration, its pid file and its spool lie in that folder too. Throws
/// `std::runtime_error` when it does not start.
class Nginx {
 public:
  /// Started by root, its workers serve with the rights of `worker`, or of nobody.
  explicit Nginx(const TempFolder& folder, const std::string& worker = "");
  Nginx(const Nginx&) = delete;
  Nginx& operator=(const Nginx&) = delete;
  ~Nginx();

  /// With the scheme, and without a "/" at the end.
  const std::string& Url() const { return url_; }

 private:
  pid_t process_ = 0;
  std::string url_;
};

}  // namespace test
