#pragma once

#include <string>
#include <vector>

namespace test {

/// Keeps the name lookups of a test program on this machine, whichever library makes them. Once armed, a lookup of
/// anything but "localhost" or a loopback address, and a reverse lookup of any other address, fails as an unknown
/// name without asking the resolver, and fails the test that is running. Any thread may call these.
class OfflineResolver {
 public:
  /// Every world arms it anew, which forgets the refusals before. It stays armed for the rest of the process.
  static void Arm();

  /// The names and addresses refused so far, oldest first, which are then forgotten.
  static std::vector<std::string> TakeRefused();

  /// While one lives, a refusal fails no test: for a test that hands made-up arguments to members that may build an
  /// address from them.
  class Tolerance {
   public:
    Tolerance();
    Tolerance(const Tolerance&) = delete;
    Tolerance& operator=(const Tolerance&) = delete;
    ~Tolerance();
  };
};

}  // namespace test
