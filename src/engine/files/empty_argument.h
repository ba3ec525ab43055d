#pragma once

#include <string_view>

#include "host/base/log.h"

namespace ZephonEngine {

/// The complaint of a constructor that is given an empty text, and goes on all the same. Any thread.
inline void ReportIfEmpty(std::string_view owner, std::string_view parameter, std::string_view value) {
  if (value.empty()) host::SharedLog::Error("{} {} is null or empty", owner, parameter);
}

}  // namespace ZephonEngine
