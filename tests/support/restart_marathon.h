#pragma once

#include <string>
#include <vector>

// The real client, restarted from its scripts again and again in the middle of loads, a download, a connection,
// effects and cutscenes.
namespace test {

/// What the process holds as its scripts start.
struct Footprint {
  double resident_megabytes = 0;
  int threads = 0;
  int open_files = 0;
  /// What the run saw still under way as it asked for the restart: "loads", "download", "connection", "effects",
  /// "cutscene" or "timeline", separated by spaces.
  std::string amid;
};

/// One for the first start, and one after each restart. Throws, with the log, unless the client ends cleanly.
std::vector<Footprint> RunRestartMarathon(int restarts);

}  // namespace test
