#include "services/http_server.h"

#include <filesystem>
#include <random>
#include <thread>

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sys/resource.h>
#include <unistd.h>

#include "host/base/files.h"
#include "host/base/text.h"
#include "host/io/gzip.h"
#include "host/io/url.h"
#include "support/client_process.h"
#include "support/raw_http.h"
#include "support/services_program.h"

namespace {

using testing::HasSubstr;

constexpr std::size_t kMegabyte = 1 << 20;

using test::Answer;
using test::Connection;
using test::Parse;

/// One GET on a connection of its own, with these header lines.
Answer Get(int port, const std::string& target, const std::string& headers = "") {
  const Connection connection(port);
  connection.Send("GET " + target + " HTTP/1.1\r\nHost: localhost\r\nConnection: close\r\n" + headers + "\r\n");
  return Parse(connection.ReadAll());
}

/// Whether the server comes to send that file with gzip, which it does once it has compressed it on its own time.
bool AwaitGzipCopy(int port, const std::string& target) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (std::chrono::steady_clock::now() < deadline) {
    const Connection connection(port);
    connection.Send("HEAD " + target +
                    " HTTP/1.1\r\nHost: localhost\r\nConnection: close\r\nAccept-Encoding: gzip\r\n\r\n");
    if (Parse(connection.ReadAll()).Header("content-encoding") == "gzip") return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return false;
}

std::string Noise(std::size_t size) {
  std::mt19937_64 random;
  std::string bytes(size, '\0');
  for (char& byte : bytes) byte = static_cast<char>(random());
  return bytes;
}

/// The largest body of the fixture's form route.
constexpr std::size_t kFormSize = 16;

class HttpServerTest : public testing::Test {
 protected:
  HttpServerTest() {
    server.Route("/", services::ServeFolder(folder / "published"));
    server.Route(
        "/form/", [](const services::Request& request) { return services::Response{.body = request.body}; }, kFormSize);
  }

  const test::TempFolder folder;
  services::HttpServer server;
};

TEST_F(HttpServerTest, FilesAreServedWithTheirRangesAndGzipOnlyWhereItPays) {
  const std::string text = host::ReplaceAll(std::string(100'000, 'a'), "aaaa", "abc\n");
  const std::string noise = Noise(100'000);
  host::WriteFile(folder / "published/text.txt", text);
  host::WriteFile(folder / "published/Main.bundle", noise);
  const std::string gzip = "Accept-Encoding: gzip, deflate\r\n";
  ASSERT_TRUE(AwaitGzipCopy(server.Port(), "/text.txt"));

  struct Case {
    std::string target;
    std::string headers;
    int status;
    std::string body;
    std::string encoding;
    std::string content_range;
  };
  const Case cases[] = {
      {"/text.txt", "", 200, text, "", ""},
      {"/text.txt", gzip, 200, text, "gzip", ""},
      // A zip inside gains nothing, and goes as it is.
      {"/Main.bundle", gzip, 200, noise, "", ""},
      {"/Main.bundle", "Range: bytes=99990-\r\n", 206, noise.substr(99'990), "", "bytes 99990-99999/100000"},
      {"/Main.bundle", "Range: bytes=-5\r\n" + gzip, 206, noise.substr(99'995), "", "bytes 99995-99999/100000"},
      {"/Main.bundle", "Range: bytes=40000-40099\r\n", 206, noise.substr(40'000, 100), "", "bytes 40000-40099/100000"},
      {"/Main.bundle", "Range: bytes=100000-\r\n", 416, "", "", "bytes */100000"},
      // A bound beyond any number is beyond the end too.
      {"/Main.bundle", "Range: bytes=99990-99999999999999999999999\r\n", 206, noise.substr(99'990), "",
       "bytes 99990-99999/100000"},
      {"/Main.bundle", "Range: bytes=99999999999999999999999-\r\n", 416, "", "", "bytes */100000"},
      {"/missing", "", 404, "", "", ""},
  };
  for (const Case& row : cases) {
    const Answer answer = Get(server.Port(), row.target, row.headers);
    EXPECT_EQ(answer.status, row.status) << row.target << " " << row.headers;
    EXPECT_EQ(answer.Header("content-encoding"), row.encoding) << row.target << " " << row.headers;
    EXPECT_EQ(answer.Header("content-range"), row.content_range) << row.target << " " << row.headers;
    const std::string body = row.encoding == "gzip" ? host::Gunzip(answer.body, kMegabyte) : answer.body;
    EXPECT_TRUE(body == row.body) << row.target << " " << row.headers << ": " << body.size() << " bytes";
  }
}

TEST_F(HttpServerTest, AHeadRequestGetsTheHeadOfTheAnswerAndTheConnectionGoesOn) {
  host::WriteFile(folder / "published/Main.bundle", Noise(100'000));
  host::WriteFile(folder / "published/a.txt", "a");
  const Connection connection(server.Port());
  connection.Send(
      "HEAD /Main.bundle HTTP/1.1\r\nHost: localhost\r\n\r\n"
      "GET /a.txt HTTP/1.1\r\nHost: localhost\r\nConnection: close\r\n\r\n");
  const std::string received = connection.ReadAll();
  const Answer head = Parse(received);
  EXPECT_EQ(head.status, 200);
  EXPECT_EQ(head.Header("content-length"), "100000");
  // Without a body, the next answer follows the head at once.
  const Answer next = Parse(received.substr(received.find("\r\n\r\n") + 4));
  EXPECT_EQ(next.status, 200);
  EXPECT_EQ(next.body, "a");
}

TEST_F(HttpServerTest, AMethodThatNoRouteTakesIsRefusedNamingThoseThatAre) {
  host::WriteFile(folder / "published/a.txt", "a");
  const Connection connection(server.Port());
  connection.Send("DELETE /a.txt HTTP/1.1\r\nHost: localhost\r\nConnection: close\r\n\r\n");
  const Answer answer = Parse(connection.ReadAll());
  EXPECT_EQ(answer.status, 405);
  EXPECT_EQ(answer.Header("allow"), "GET, HEAD, POST");
}

TEST_F(HttpServerTest, EncodedNamesAreServedFromTheFolderAndNoneLeavesIt) {
  const std::vector<std::string> names = {
      "Corvane/Act#1/a.bundle", "loose/x?y.bnk", "100%.txt", "a b.txt", "c+d.txt", "e&f=g.txt"};
  for (const std::string& name : names) host::WriteFile(folder / "published/" + name, "in " + name);
  host::WriteFile(folder / "secret.txt", "secret");
  for (const std::string& name : names) {
    const Answer answer = Get(server.Port(), "/" + host::PercentEncode(name, "/"));
    EXPECT_EQ(answer.status, 200) << name;
    EXPECT_EQ(answer.body, "in " + name);
  }
  // A "+" in a path is not a space.
  host::WriteFile(folder / "published/c d.txt", "a space");
  EXPECT_EQ(Get(server.Port(), "/c+d.txt").body, "in c+d.txt");

  for (const char* target :
       {"/../secret.txt", "/%2e%2e/secret.txt", "/Corvane/..%2f..%2fsecret.txt", "/a%00.txt", "/Corvane"}) {
    const Answer answer = Get(server.Port(), target);
    EXPECT_NE(answer.status, 200) << target;
    EXPECT_THAT(answer.body, testing::Not(HasSubstr("secret"))) << target;
  }
}

TEST_F(HttpServerTest, RequestsBeyondTheBoundsAreRefusedWithoutReadingThem) {
  const std::pair<std::string, int> cases[] = {
      {"GET / HTTP/1.1\r\nHost: localhost\r\nX-Long: " + std::string(100'000, 'x') + "\r\n\r\n", 431},
      {"POST / HTTP/1.1\r\nHost: localhost\r\nContent-Length: 1000000000\r\n\r\n", 413},
      {"POST / HTTP/1.1\r\nHost: localhost\r\nContent-Length: 12x\r\n\r\n", 400},
      {"GET / HTTP/1.1\r\nHost: localhost\r\n Folded: line\r\n\r\n", 400},
      {"GET / HTTP/2.0\r\n\r\n", 505},
      // A route takes no larger a body than it says.
      {"POST /form/ HTTP/1.1\r\nHost: localhost\r\nContent-Length: 17\r\n\r\n", 413},
      // Two lengths, or a CR that one reader takes for a line's end and another does not, let one request hide another.
      {"POST /form/ HTTP/1.1\r\nContent-Length: 1\r\nContent-Length: 12\r\n\r\nGET / HTTP/1.1\r\n\r\n", 400},
      {"GET / HTTP/1.1\r\nHost: localhost\rX-Hidden: 1\r\n\r\n", 400},
      // So does a framing header without a value, which another reader may take otherwise.
      {"POST /form/ HTTP/1.1\r\nContent-Length:\r\n\r\nGET / HTTP/1.1\r\n\r\n", 400},
      {"POST /form/ HTTP/1.1\r\nTransfer-Encoding:\r\nContent-Length: 1\r\n\r\nx", 501},
  };
  for (const auto& [request, status] : cases) {
    const Connection connection(server.Port());
    connection.Send(request);
    const Answer answer = Parse(connection.ReadAll());
    EXPECT_EQ(answer.status, status) << request.substr(0, 60);
    EXPECT_EQ(answer.Header("connection"), "close") << request.substr(0, 60);
  }
}

TEST_F(HttpServerTest, ARouteTakesABodyUpToItsLimit) {
  const Connection connection(server.Port());
  const std::string body(kFormSize, 'f');
  connection.Send(
      fmt::format("POST /form/ HTTP/1.1\r\nHost: localhost\r\nContent-Length: {}\r\nConnection: close\r\n\r\n{}",
                  body.size(), body));
  EXPECT_EQ(Parse(connection.ReadAll()).body, body);
}

/// "100 Continue" goes only to a client that can wait for it: HTTP/1.0 has none, and would take it for the answer.
TEST_F(HttpServerTest, AnExpectedContinueIsSentInHttp11AndNotInHttp10) {
  const std::string body = "abc";
  for (const std::string version : {"1.1", "1.0"}) {
    std::string head = fmt::format(
        "POST /form/ HTTP/{}\r\nHost: localhost\r\nExpect: 100-continue\r\nContent-Length: {}\r\n"
        "Connection: close\r\nX-Pad: ",
        version, body.size());
    // The head fills one read exactly, so the server sees it before the body, however fast the body follows.
    head += std::string(services::RequestReader::kReadSize - head.size() - 4, 'p') + "\r\n\r\n";
    const Connection connection(server.Port());
    connection.Send(head + body);
    const std::string received = connection.ReadAll();
    const bool continued = received.starts_with("HTTP/1.1 100 Continue\r\n\r\n");
    EXPECT_EQ(continued, version == "1.1") << version;
    const Answer answer = Parse(continued ? received.substr(received.find("\r\n\r\n") + 4) : received);
    EXPECT_EQ(answer.status, 200) << version;
    EXPECT_EQ(answer.body, body) << version;
  }
}

/// The requests that have arrived are kept only where they are asked for, and then by what they cost: thousands of
/// short headers cost many times their bytes.
TEST_F(HttpServerTest, TheRequestLogIsKeptOnlyWhereAskedForAndBoundedByWhatItsEntriesCost) {
  constexpr int kRequests = 100;
  constexpr int kHeaders = 7900;
  host::WriteFile(folder / "published/a.txt", "a");
  std::string headers;
  for (int i = 0; i < kHeaders; ++i) headers += fmt::format("h{}:\r\n", i);
  services::HttpServer unlogged(std::nullopt, services::HttpServer::Log::None);
  unlogged.Route("/", services::ServeFolder(folder / "published"));

  for (services::HttpServer* const each : {&server, &unlogged}) {
    Connection connection(each->Port());
    for (int i = 0; i < kRequests; ++i) {
      connection.Send(fmt::format("GET /a.txt?{} HTTP/1.1\r\nHost: localhost\r\n{}\r\n", i, headers));
      const std::optional<Answer> answer = connection.AwaitAnswer(std::chrono::seconds(30));
      ASSERT_TRUE(answer && answer->status == 200) << i;
    }
  }
  EXPECT_THAT(unlogged.TakeRequests(), testing::IsEmpty());
  const std::vector<services::Request> kept = server.TakeRequests();
  ASSERT_THAT(kept, testing::Not(testing::IsEmpty()));
  EXPECT_LT(kept.size(), kRequests);
  // The oldest make way.
  EXPECT_EQ(kept.back().query, std::to_string(kRequests - 1));
  EXPECT_EQ(kept.back().headers.size(), kHeaders + 1);
}

TEST_F(HttpServerTest, AnAnswerInChunksReachesHttp10WithoutThemAndEndsWithTheConnection) {
  server.Route("/chunks", [](const services::Request&) {
    return services::Response{.body = "in pieces", .headers = {{"Transfer-Encoding", "chunked"}}};
  });
  struct Case {
    std::string version;
    std::string framing;
    std::string connection;
  };
  const Case cases[] = {{"HTTP/1.1", "chunked", "keep-alive"}, {"HTTP/1.0", "", "close"}};
  for (const Case& row : cases) {
    Connection connection(server.Port());
    connection.Send("GET /chunks " + row.version + "\r\nHost: localhost\r\nConnection: keep-alive\r\n\r\n");
    const std::optional<Answer> answer = connection.AwaitAnswer(std::chrono::seconds(10));
    ASSERT_TRUE(answer) << row.version;
    EXPECT_EQ(answer->Header("transfer-encoding"), row.framing) << row.version;
    EXPECT_EQ(answer->Header("content-length"), "") << row.version;
    EXPECT_EQ(answer->Header("connection"), row.connection) << row.version;
    EXPECT_EQ(answer->body, "in pieces") << row.version;
  }
}

/// Unfinished heads that together go beyond what the server's readers may hold are refused, and say when to try
/// again, while a small new request goes through.
TEST_F(HttpServerTest, UnfinishedHeadsBeyondWhatAllMayHoldAreRefusedWhileANewRequestGoesThrough) {
  constexpr int kHeads = 400;
  constexpr std::size_t kHeadSize = 60 * 1024;
  host::WriteFile(folder / "published/a.txt", "a");
  const std::string head = "GET /a.txt HTTP/1.1\r\nHost: localhost\r\nX-Filler: " + std::string(kHeadSize, 'x');
  std::vector<Connection> held = test::Connect(server.Port(), kHeads);
  test::SendAsTaken(held, std::vector<std::string_view>(kHeads, head), std::chrono::seconds(2));

  EXPECT_EQ(Get(server.Port(), "/a.txt").body, "a");
  int refused = 0;
  for (Connection& connection : held) {
    const std::optional<Answer> answer = connection.AwaitAnswer(std::chrono::milliseconds(1));
    if (!answer) continue;
    EXPECT_EQ(answer->status, 503);
    EXPECT_EQ(answer->Header("retry-after"), "1");
    ++refused;
  }
  EXPECT_GT(refused, 0);
  EXPECT_LT(refused, kHeads);
}

/// A request that comes a byte at a time holds of the budgets about what has come, not the room of a whole read: many
/// such connections leave room for the next, where a few of them took it all.
TEST(HttpServerReaderTest, ARequestThatComesSlowlyHoldsOnlyAboutWhatHasCome) {
  using services::RequestReader;
  constexpr int kRoomsInBudget = 4;
  constexpr int kReaders = 16 * kRoomsInBudget;
  services::ReadBudget allowances(kRoomsInBudget * RequestReader::kReadSize);
  services::ReadBudget budget(0);
  std::vector<std::unique_ptr<RequestReader>> readers;
  for (int i = 0; i < kReaders; ++i) {
    RequestReader& reader = *readers.emplace_back(
        std::make_unique<RequestReader>(i, allowances, budget, [](const services::Request&) { return 0; }));
    ASSERT_EQ(reader.Next().kind, services::ReadEvent::Kind::NeedMore) << i;
    const std::span<char> room = reader.Room();
    ASSERT_FALSE(room.empty()) << "reader " << i << " found no room";
    room.front() = 'G';
    reader.Received(1);
  }
  // All of them together hold less than one read's room.
  EXPECT_LT(allowances.Taken(), RequestReader::kReadSize);
}

/// A file goes with gzip from a copy that is made once, with its length, and a file that changes is never sent from
/// the copy of what it was.
TEST_F(HttpServerTest, GzipOfAFileComesWithItsLengthAndFollowsTheFileWhenItChanges) {
  const std::string path = folder / "published/text.txt";
  for (const char* const line : {"first text\n", "other text\n"}) {
    std::string text;
    while (text.size() < 100'000) text += line;
    host::WriteFile(path, text);
    const Answer before = Get(server.Port(), "/text.txt", "Accept-Encoding: gzip\r\n");
    const bool gzipped = before.Header("content-encoding") == "gzip";
    EXPECT_TRUE((gzipped ? host::Gunzip(before.body, kMegabyte) : before.body) == text) << line;

    ASSERT_TRUE(AwaitGzipCopy(server.Port(), "/text.txt")) << line;
    const Answer after = Get(server.Port(), "/text.txt", "Accept-Encoding: gzip\r\n");
    EXPECT_EQ(after.Header("transfer-encoding"), "") << line;
    EXPECT_EQ(after.Header("content-length"), std::to_string(after.body.size())) << line;
    EXPECT_TRUE(host::Gunzip(after.body, kMegabyte) == text) << line;
  }
}

/// A file that cannot be opened for want of descriptors is not missing: the client is told to try again.
TEST_F(HttpServerTest, AFileThatCannotBeOpenedForWantOfDescriptorsIsNotCalledMissing) {
  host::WriteFile(folder / "published/a.txt", "a");
  const std::string request = "GET /a.txt HTTP/1.1\r\nHost: localhost\r\n\r\n";
  Connection kept(server.Port());
  kept.Send(request);
  ASSERT_EQ(kept.AwaitAnswer(std::chrono::seconds(10)).value_or(Answer()).status, 200);

  rlimit limit{};
  ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &limit), 0);
  // No descriptor is left below the limit, for the moment of one request. The sanitizers check a virtual call with a
  // descriptor of their own, so none is made until they are back.
  struct Taken {
    ~Taken() {
      for (const int descriptor : descriptors) ::close(descriptor);
      ::setrlimit(RLIMIT_NOFILE, &limit);
    }
    const rlimit limit;
    std::vector<int> descriptors;
  } taken{limit};
  rlimit lowered = limit;
  lowered.rlim_cur = std::min<rlim_t>(limit.rlim_cur, 4096);
  ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &lowered), 0);
  for (int descriptor = 0; (descriptor = ::dup(kept.Descriptor())) >= 0;) taken.descriptors.push_back(descriptor);
  kept.Send(request);
  const std::optional<Answer> answer = kept.AwaitAnswer(std::chrono::seconds(10));
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->status, 503);
  EXPECT_EQ(answer->Header("retry-after"), "1");
}

int ThreadsOfThisProcess() {
  const std::string status = host::ReadFile("/proc/self/status");
  return std::stoi(status.substr(status.find("Threads:") + 8));
}

TEST_F(HttpServerTest, IdleKeptAliveConnectionsTakeNoThreadAndHoldUpNoOther) {
  constexpr int kIdle = 200;
  host::WriteFile(folder / "published/a.txt", "a");
  const int threads = ThreadsOfThisProcess();
  std::vector<std::unique_ptr<Connection>> idle;
  for (int i = 0; i < kIdle; ++i) {
    idle.push_back(std::make_unique<Connection>(server.Port()));
    // Half of them have had a request, and are kept alive after its answer.
    if (i % 2 == 0) idle.back()->Send("GET /a.txt HTTP/1.1\r\nHost: localhost\r\n\r\n");
  }
  // Accepted after all the idle ones.
  EXPECT_EQ(Get(server.Port(), "/a.txt").body, "a");
  EXPECT_LT(ThreadsOfThisProcess() - threads, 10);
}

/// The program's peak, once it listens and after it has served that file in several ways at once, in megabytes.
TEST(ServicesMemoryTest, TheServicesServeALargeFileWithoutHoldingIt) {
  constexpr std::size_t kSize = 96 * kMegabyte;
  const test::TempFolder folder;
  const std::string published = folder / "published";
  host::WriteFile(published + "/release.json", test::kStandInRelease);
  {
    // Half of it compresses, so that gzip is worth its while, and the other half keeps the stream long.
    host::OutputFile file(published + "/large.txt");
    const std::string block = std::string(kMegabyte / 2, 'a') + Noise(kMegabyte / 2);
    for (std::size_t written = 0; written < kSize; written += block.size()) file.Write(block);
    file.Close();
  }
  const test::ServicesProgram services(published, folder / "state");
  const int port = services.Port("content");
  const double at_rest = services.Megabytes("VmHWM:");
  ASSERT_TRUE(AwaitGzipCopy(port, "/large.txt"));

  const std::string requests[] = {"", "Range: bytes=1000-1099\r\n", "Accept-Encoding: gzip\r\n"};
  std::vector<std::unique_ptr<Connection>> connections;
  for (const std::string& headers : requests) {
    connections.push_back(std::make_unique<Connection>(port));
    connections.back()->Send("GET /large.txt HTTP/1.1\r\nHost: localhost\r\nConnection: close\r\n" + headers + "\r\n");
  }
  std::vector<std::size_t> sizes;
  for (const auto& connection : connections) sizes.push_back(Parse(connection->ReadAll()).body.size());
  EXPECT_EQ(sizes[0], kSize);
  EXPECT_EQ(sizes[1], 100);
  EXPECT_GT(sizes[2], 0);
  EXPECT_LT(sizes[2], kSize);
  EXPECT_LT(services.Megabytes("VmHWM:") - at_rest, 32) << at_rest << " MB at rest";
}

}  // namespace
