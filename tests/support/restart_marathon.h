#pragma once

#include <vector>

// The real client, restarted from its scripts again and again in the middle of loads, a download, a connection,
// effects and cutscenes.
namespace test {

/// What the process holds as its scripts start.
struct Footprint {
  double resident_megabytes = 0;
  int threads = 0;
  int open_files = 0;
};

/// One for the first start, and one after each restart. Throws, with the log, unless the client ends cleanly.
std::vector<Footprint> RunRestartMarathon(int restarts);

}  // namespace test
