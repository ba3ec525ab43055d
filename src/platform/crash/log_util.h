#pragma once

#include <string>

namespace Corvane {

/// The crash log, which is written in every build. Main thread only.
class LogUtil {
 public:
  /// Reports a non-fatal error to both crash-report services.
  static void UpLoad(const std::string& message);
};

}  // namespace Corvane
