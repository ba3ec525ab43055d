#pragma once

#include <string>
#include <vector>

#include "host/base/world.h"

namespace host {

/// The crash-report package that works beside the Android side's: it keeps what it would upload. Main thread only.
struct CrashReporter {
  static CrashReporter& Current() { return World::Get<CrashReporter>(); }

  void ReportException(std::string message) {
    if (reports.size() == kKeptReports) reports.erase(reports.begin());
    reports.push_back(std::move(message));
  }

  static constexpr std::size_t kKeptReports = 64;

  std::string user_id;
  std::vector<std::string> reports;
};

}  // namespace host
