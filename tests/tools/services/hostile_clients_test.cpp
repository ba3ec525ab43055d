#include <cstdlib>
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
#ifdef __SANITIZE_THREAD__
/// The thread checker's shadow memory counts in the resident set too, at about five times the program's own.
constexpr double kResidentPerMegabyte = 5;
#else
constexpr double kResidentPerMegabyte = 1;
#endif
/// What the services may hold above their rest, after or during any of these loads.
constexpr double kMaxMegabytesAboveRest = 64 * kResidentPerMegabyte;
/// How long a new request may wait for its answer while the hostile clients are there.
constexpr auto kPromptly = std::chrono::seconds(1);

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
/// The checked builds run several times slower and hold several times the memory; a quarter of each load still takes
/// several times the bound where the services hold what they should not.
constexpr int kLoadDivisor = 4;
#else
constexpr int kLoadDivisor = 1;
#endif

#ifdef __SANITIZE_ADDRESS__
constexpr int kCheckerQuarantineMegabytes = 16;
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
  void Start(std::vector<std::string> before = {}) {
#ifdef __SANITIZE_ADDRESS__
    // The address checker keeps up to 256 MB of freed memory resident, which would hide what the services hold.
    const char* const options = std::getenv("ASAN_OPTIONS");
    before.insert(before.begin(), {"/usr/bin/env", fmt::format("ASAN_OPTIONS={}:quarantine_size_mb={}",
                                                               options ? options : "", kCheckerQuarantineMegabytes)});
#endif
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

/// Together, unfinished bodies and heads hold no more than the bound, whichever of them the services take, and a new
/// request is answered meanwhile.
TEST_F(HostileClientsTest, UnfinishedRequestsHoldLittleInAllAndHoldUpNoNewOne) {
  Start();
  const double resting_peak = services->Megabytes("VmHWM:");
  const std::vector<test::Connection> held =
      test::HoldUnfinishedRequests(port, {.bodies = 500 / kLoadDivisor, .heads = 3000 / kLoadDivisor});
  EXPECT_EQ(Ask(), 200);
  EXPECT_LE(services->Megabytes("VmHWM:") - resting_peak, kMaxMegabytesAboveRest) << resting_peak << " MB at rest";
}

/// However many connections there are, what they hold together is bounded: those that have sent nothing, those in the
/// middle of an encrypted handshake, and those with a small unfinished request. A new request is answered meanwhile.
TEST_F(HostileClientsTest, ThousandsOfConnectionsThatSendLittleOrNothingHoldLittleInAll) {
  constexpr int kSilent = 4000 / kLoadDivisor;
  constexpr int kHandshakes = 250 / kLoadDivisor;
  constexpr int kSmallHeads = 2000 / kLoadDivisor;
  // The header of a handshake record that announces 512 bytes, and a few of them.
  const std::string handshake_begun("\x16\x03\x01\x02\x00\x01\x00\x01\xfc\x03\x03", 11);
  Start();
  const int api = services->Port("server list");
  const double resting_peak = services->Megabytes("VmHWM:");

  const std::vector<test::Connection> silent = test::Connect(api, kSilent);
  std::vector<test::Connection> handshakes = test::Connect(api, kHandshakes);
  for (test::Connection& connection : handshakes) connection.Send(handshake_begun);
  std::vector<test::Connection> heads = test::Connect(port, kSmallHeads);
  for (test::Connection& connection : heads) connection.Send("GET /release.json HTTP/1.1\r\nHost: localhost\r\nX-A: ");
  // Once the services have taken what came.
  EXPECT_TRUE(AwaitCondition([&] { return test::UnreadBytes(port) == 0 && test::UnreadBytes(api) == 0; },
                             std::chrono::seconds(5)));

  EXPECT_EQ(Ask(), 200);
  EXPECT_LE(services->Megabytes("VmHWM:") - resting_peak, kMaxMegabytesAboveRest) << resting_peak << " MB at rest";
}

/// A hundred megabytes of text that gzip takes to a small part of it.
void WriteCompressibleText(const std::string& path, std::size_t size) {
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  host::OutputFile file(path);
  std::string block;
  for (std::size_t written = 0, line = 0; written < size; written += block.size()) {
    block.clear();
    while (block.size() < kMegabyte) block += fmt::format("line of compressible text {}\n", line++);
    file.Write(block);
  }
  file.Close();
}

/// Clients that ask for a large file with gzip and never read cost the services little processor time, and neither
/// the other connections nor new ones wait for them.
TEST_F(HostileClientsTest, AnswersThatNobodyReadsTakeLittleTimeAndHoldUpNoNewRequest) {
  // A third of a thousand clients in a third of 30 s, with at most 15 s of processor time in the 30 s.
  constexpr int kClients = 1000 / 3 / kLoadDivisor;
  constexpr auto kWindow = std::chrono::seconds(10);
  constexpr double kMaxBusyShare = 0.5;
  constexpr auto kBetweenRequests = std::chrono::milliseconds(100);
  WriteCompressibleText(published + "/server/bigtext.txt", 100 * kMegabyte);
  Start();

  const double busy_before = services->ProcessorSeconds();
  const Clock::time_point start = Clock::now();
  std::vector<test::Connection> silent = test::Connect(port, kClients);
  for (const test::Connection& connection : silent) {
    connection.Send("GET /server/bigtext.txt HTTP/1.1\r\nHost: localhost\r\nAccept-Encoding: gzip\r\n\r\n");
  }
  // Accepted as they come, not one after another's answer.
  EXPECT_TRUE(AwaitCondition([&] { return services->Sockets() >= resting_sockets + kClients; }, kPromptly))
      << services->Sockets() - resting_sockets << " of " << kClients << " accepted";
  // Spaced, so that the new requests themselves take next to no processor time.
  int asked = 0;
  int unanswered = 0;
  while (Clock::now() < start + Scaled(kWindow)) {
    const Clock::time_point next = Clock::now() + kBetweenRequests;
    ++asked;
    unanswered += Ask() != 200;
    std::this_thread::sleep_until(next);
  }
  const double busy = services->ProcessorSeconds() - busy_before;
  const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
  EXPECT_EQ(unanswered, 0) << "of " << asked << " new requests";
  EXPECT_LE(busy, kMaxBusyShare * seconds) << "processor seconds in " << seconds << " s";
}

/// A file that is there is not reported missing where the services have no descriptor left to open it with, and they
/// take all the descriptors that they may.
TEST_F(HostileClientsTest, AFileIsNotCalledMissingWhileTheServicesLackDescriptors) {
  constexpr std::size_t kHardLimit = 1024;
  constexpr int kCrowd = 1100;
  // What the services may keep in reserve, and so never be seen to use.
  constexpr std::size_t kSpare = 16;
  Start({"/usr/bin/prlimit", fmt::format("--nofile={}:{}", kHardLimit / 2, kHardLimit), "--"});
  EXPECT_EQ(services->DescriptorLimit(), kHardLimit);

  const std::string request = "GET /release.json HTTP/1.1\r\nHost: localhost\r\n\r\n";
  test::Connection kept(port);
  kept.Send(request);
  std::optional<test::Answer> answer = kept.AwaitAnswer(Scaled(kPromptly));
  ASSERT_TRUE(answer);
  ASSERT_EQ(answer->status, 200);
  {
    const std::vector<test::Connection> crowd = test::Connect(port, kCrowd);
    const std::size_t limit = services->DescriptorLimit();
    ASSERT_TRUE(AwaitCondition([&] { return services->Descriptors() + kSpare >= limit; }, std::chrono::seconds(10)))
        << services->Descriptors() << " of " << limit << " descriptors in use";
    kept.Send(request);
    answer = kept.AwaitAnswer(Scaled(kPromptly));
    ASSERT_TRUE(answer);
    // A client counts a 404 as the file missing from the release; a 503 tells it to try again.
    EXPECT_THAT(answer->status, testing::AnyOf(200, 503));
  }
  EXPECT_TRUE(AwaitCondition([&] { return services->Sockets() <= resting_sockets + 1; }, std::chrono::seconds(10)));
  EXPECT_EQ(Ask(), 200);
}

/// HTTP as clients write it and the tests seldom do: each request is answered at once, in a form that the client
/// can read.
TEST_F(HostileClientsTest, RequestsAsHttpAllowsThemAreAnsweredAtOnceInAFormTheClientReads) {
  const std::string text = host::ReplaceAll(std::string(100'000, 'a'), "aaaa", "abc\n");
  host::WriteFile(published + "/text.txt", text);
  Start();
  const std::string release = test::kStandInRelease;
  struct Case {
    std::string request;
    testing::Matcher<int> status;
    /// Gunzipped where the answer says gzip; not looked at for a status other than 200 or 206.
    std::string body;
  };
  const Case cases[] = {
      // HTTP/1.0 has no chunks: the length, or the end of the connection, ends the body.
      {"GET /text.txt HTTP/1.0\r\nAccept-Encoding: gzip\r\nConnection: keep-alive\r\n\r\n", 200, text},
      {"GET /text.txt HTTP/1.0\r\nAccept-Encoding: gzip\r\n\r\n", 200, text},
      // A unit other than bytes is ignored, and the unit is read in any letter case.
      {"GET /text.txt HTTP/1.1\r\nHost: localhost\r\nRange: items=0-9\r\n\r\n", 200, text},
      {"GET /text.txt HTTP/1.1\r\nHost: localhost\r\nRange: BYTES=0-9\r\n\r\n", 206, text.substr(0, 10)},
      // An empty line before a request line is skipped.
      {"\r\nGET /release.json HTTP/1.1\r\nHost: localhost\r\n\r\n", 200, release},
      // Bare line feeds end the head, which is taken or refused, but not left to time out.
      {"GET /release.json HTTP/1.1\nHost: localhost\n\n", testing::AnyOf(200, 400), release},
  };
  for (const Case& row : cases) {
    const std::string shown = host::ReplaceAll(host::ReplaceAll(row.request, "\r", "\\r"), "\n", "\\n");
    test::Connection connection(port);
    connection.Send(row.request);
    const std::optional<test::Answer> answer = connection.AwaitAnswer(Scaled(kPromptly));
    if (!answer) {
      ADD_FAILURE() << "no answer within a second to " << shown;
      continue;
    }
    EXPECT_THAT(answer->status, row.status) << shown;
    if (row.request.find("HTTP/1.0") != std::string::npos) {
      EXPECT_NE(answer->Header("transfer-encoding"), "chunked") << shown;
    }
    if (answer->status == 200 || answer->status == 206) {
      const std::string body =
          answer->Header("content-encoding") == "gzip" ? host::Gunzip(answer->body, kMegabyte) : answer->body;
      EXPECT_TRUE(body == row.body) << shown << ": " << body.size() << " bytes";
    }
  }
}

}  // namespace
