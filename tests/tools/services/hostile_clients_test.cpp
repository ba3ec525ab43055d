#include <filesystem>
#include <thread>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "host/base/files.h"
#include "host/base/text.h"
#include "host/io/gzip.h"
#include "support/services_program.h"

// The real palemoor-services, on real loopback sockets, under local clients that misbehave: each holds more than its
// share, or speaks HTTP as it may be written and is seldom tested.
namespace {

using Clock = std::chrono::steady_clock;
using testing::HasSubstr;

constexpr std::size_t kMegabyte = 1 << 20;
/// What the services may hold above their rest, after or during any of these loads.
constexpr double kMaxMegabytesAboveRest = 64;
/// How long a new request may wait for its answer while the hostile clients are there.
constexpr auto kPromptly = std::chrono::seconds(1);

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
/// The checked builds run several times slower and hold several times the memory; a quarter of each load still takes
/// several times the bound where the services hold what they should not.
constexpr int kLoadDivisor = 4;
#else
constexpr int kLoadDivisor = 1;
#endif

Clock::duration Scaled(Clock::duration limit) { return limit * test::RealTimeScale(); }

/// Waits, within that much real time, until the condition holds; whether it did.
bool AwaitCondition(const std::function<bool()>& condition, Clock::duration limit) {
  const Clock::time_point deadline = Clock::now() + Scaled(limit);
  while (!condition()) {
    if (Clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return true;
}

class HostileClientsTest : public testing::Test {
 protected:
  HostileClientsTest() {
    test::AllowManyConnections();
    host::WriteFile(published + "/release.json", test::kStandInRelease);
  }

  /// Starts the services, with those words before their command line.
  void Start(const std::vector<std::string>& before = {}) {
    services.emplace(published, folder / "state", before);
    port = services->Port("content");
    resting_megabytes = services->Megabytes("VmRSS:");
    resting_sockets = services->Sockets();
  }

  /// A GET of the release summary on a connection of its own: its status, or none when it was not answered promptly.
  std::optional<int> Ask() const {
    test::Connection connection(port);
    connection.Send("GET /release.json HTTP/1.1\r\nHost: localhost\r\nConnection: close\r\n\r\n");
    const std::optional<test::Answer> answer = connection.AwaitAnswer(Scaled(kPromptly));
    if (!answer) return std::nullopt;
    return answer->status;
  }

  /// Once the clients have gone, the services hold no more than the bound above their rest, within a few seconds in
  /// which they hand their free pages back.
  void ExpectBackNearRest() const {
    EXPECT_TRUE(AwaitCondition([&] { return services->Sockets() <= resting_sockets; }, std::chrono::seconds(10)));
    const auto above_rest = [&] { return services->Megabytes("VmRSS:") - resting_megabytes; };
    AwaitCondition([&] { return above_rest() <= kMaxMegabytesAboveRest; }, std::chrono::seconds(5));
    EXPECT_LE(above_rest(), kMaxMegabytesAboveRest) << resting_megabytes << " MB at rest";
  }

  const test::TempFolder folder;
  const std::string published = folder / "published";
  std::optional<test::ServicesProgram> services;
  int port = 0;
  double resting_megabytes = 0;
  std::size_t resting_sockets = 0;
};

/// Thousands of distinct empty headers in each of a thousand requests: what the services keep of them is bounded by
/// what it really costs, not by the bytes of the names.
TEST_F(HostileClientsTest, ManyRequestsWithThousandsOfHeadersLeaveTheServicesNearTheirRest) {
  constexpr int kRequests = 1000 / kLoadDivisor;
  constexpr int kHeaders = 7900;
  constexpr int kLetters = 26;
  Start();
  std::string request = "GET /release.json HTTP/1.1\r\nHost: localhost\r\n";
  for (int i = 0; i < kHeaders; ++i) {
    std::string name = "aaaa";
    for (int at = 3, rest = i; rest > 0; --at, rest /= kLetters) name[at] = static_cast<char>('a' + rest % kLetters);
    request += name + ":\r\n";
  }
  request += "\r\n";
  ASSERT_GT(request.size(), 55'000);

  {
    test::Connection connection(port);
    for (int i = 0; i < kRequests; ++i) {
      connection.Send(request);
      const std::optional<test::Answer> answer = connection.AwaitAnswer(Scaled(std::chrono::seconds(10)));
      ASSERT_TRUE(answer) << "request " << i;
      ASSERT_EQ(answer->status, 200) << "request " << i;
    }
  }
  ExpectBackNearRest();
}

}  // namespace
