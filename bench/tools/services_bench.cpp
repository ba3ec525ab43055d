/*
 * Three benchmarks start the services program on a temporary folder, note its memory at rest, load
 * it from this process and report how many megabytes it grew. Two of them read VmHWM, the highest
 * resident size that Linux has recorded for the process, and the other reads VmRSS, the size at
 * that moment. Fetch and Echo are the client's side, and both throw through Require. On a client
 * thread the exception is caught and noted, then checked after the threads have joined; on the
 * benchmark's own thread it reaches the handler of the function, which reports the run as skipped
 * with an error.
 */
#include <filesystem>
#include <random>
#include <thread>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "host/base/files.h"
#include "host/base/text.h"
#include "host/base/world.h"
#include "host/io/digest.h"
#include "host/io/http_client.h"
#include "support/bench.h"
#include "support/sandbox.h"
#include "support/services_program.h"

// The real palemoor-services, measured from outside while clients fetch from it.
namespace {

constexpr std::size_t kMegabyte = 1 << 20;

// Throws instead of returning, so that a helper can end the whole benchmark. On a thread of its
// own the caller has to catch it.
void Require(bool condition, const char* failure) {
  if (!condition) throw std::runtime_error(failure);
}

/// Half of each megabyte compresses and half does not, so that gzip is worth trying and still has work to do.
void WriteMixed(const std::string& path, std::size_t size) {
  // The default seed gives the same file in each run, so that results can be compared.
  std::mt19937_64 random;
  std::string block(kMegabyte, 'a');
  host::OutputFile file(path);
  for (std::size_t written = 0; written < size; written += kMegabyte) {
    // Only the second half is filled anew, with the low byte of each random number, and the first
    // stays a run of 'a'. A file of 200 MB thus holds 100 MB of each sort.
    for (std::size_t i = kMegabyte / 2; i < kMegabyte; ++i) block[i] = static_cast<char>(random());
    file.Write(block);
  }
  file.Close();
}

/// The bytes of the body, which is not kept.
std::size_t Fetch(const host::HttpRequest& request) {
  std::size_t size = 0;
  int status = 0;
  host::HttpClient::Stream(
      request,
      [&](const host::HttpHead& head) {
        status = head.status_code;
        return true;
      },
      [&](std::string_view block) { size += block.size(); });
  // A request with range_from is answered with 206. If no head came, the status is still 0 and
  // fails here too. The check waits for the end of the stream, so the body of an error page is
  // counted, but its size is never returned.
  Require(status == host::HttpHead::kOk || status == host::HttpHead::kPartialContent, "a fetch failed");
  return size;
}

/// One exchange with the game server, on a connection of its own.
void Echo(int port) {
  const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
  const std::string_view message = "ping";
  char answer[4];
  // MSG_NOSIGNAL turns a write to a closed connection into an error, where SIGPIPE would end the
  // process. MSG_WAITALL lets the four answer bytes arrive in pieces. If ::socket failed,
  // connecting to -1 fails as well. The outcome is kept in a variable because Require may throw,
  // and the socket has to be closed first.
  const bool echoed = ::connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
                      ::send(socket, message.data(), message.size(), MSG_NOSIGNAL) == 4 &&
                      ::recv(socket, answer, sizeof answer, MSG_WAITALL) == 4;
  ::close(socket);
  Require(echoed, "the game server did not echo");
}

// The try spans the whole function, so the services, the folder and the world are already
// destroyed when the handler runs. Only the parameter is still there to use.
void ServicesPeakWhileSixClientsFetchALargeFile(benchmark::State& state) try {
  constexpr std::size_t kSize = 200 * kMegabyte;
  const host::World world;
  const test::TempFolder folder;
  host::WriteFile(folder / "published/release.json", test::kStandInRelease);
  WriteMixed(folder / "published/Movie.bundle", kSize);
  const test::ServicesProgram services(folder / "published", folder / "state");
  const std::string url = fmt::format("http://127.0.0.1:{}/Movie.bundle", services.Port("content"));
  // Taken once the services are up, so that the peak of their start is part of the baseline and
  // not of the growth.
  const double at_rest = services.Megabytes("VmHWM:");

  // The order counts: the check of the sizes below knows the range request by its index, 4.
  const std::vector<host::HttpRequest> requests = {{.url = url},
                                                   {.url = url},
                                                   {.url = url},
                                                   {.url = url},
                                                   {.url = url, .range_from = kSize / 2},
                                                   {.url = url, .decompress = true}};
  // Each thread writes its own element, so no lock is needed. The vector must not grow while they
  // run.
  std::vector<std::size_t> sizes(requests.size());
  {
    // The threads join at the end of this block, and the sizes are complete after it.
    std::vector<std::jthread> clients;
    for (std::size_t i = 0; i < requests.size(); ++i) {
      clients.emplace_back([&, i] {
        try {
          sizes[i] = Fetch(requests[i]);
        } catch (const std::exception&) {
          // An exception that left the thread would terminate the process. No expected size is 0,
          // so this fails the check below.
          sizes[i] = 0;
        }
      });
    }
  }
  // Index 4 has to bring 104,857,600 bytes and the others 209,715,200. That includes the gzip
  // request, whose bytes are counted after unpacking.
  for (std::size_t i = 0; i < sizes.size(); ++i) Require(sizes[i] == (i == 4 ? kSize / 2 : kSize), "a fetch was short");
  // The high-water mark does not fall when the clients finish, so it can be read after them.
  const double peak = services.Megabytes("VmHWM:");
  bench::Report(state,
                "MB more at the services' peak while six clients fetch a 200 MB file (four whole, one range, one with "
                "gzip) than at rest",
                peak - at_rest, 64, fmt::format("{:.1f} MB - {:.1f} MB", peak, at_rest));
} catch (const std::exception& error) {
  state.SkipWithError(error.what());
}
BENCHMARK(ServicesPeakWhileSixClientsFetchALargeFile)->Iterations(1)->UseRealTime();

void ServicesResidentAfterManyMixedRequests(benchmark::State& state) try {
  // These two give the 50,000 requests that the report's text names, and have to change together
  // with it.
  constexpr int kClients = 500;
  constexpr int kRequestsEach = 100;
  constexpr std::size_t kFileSize = 256 * 1024;
  // Its end closes the clients' kept-alive connections.
  std::optional<host::World> world(std::in_place);
  const test::TempFolder folder;
  host::WriteFile(folder / "published/release.json", test::kStandInRelease);
  WriteMixed(folder / "published/Main.bundle", kFileSize);
  const test::ServicesProgram services(folder / "published", folder / "state");
  const std::string content = fmt::format("http://127.0.0.1:{}/", services.Port("content"));
  const std::string api_host = services.Option("server-list-host");
  const std::string app_id = services.Option("app-id");
  const std::string project_id = services.Option("translate-project-id");
  const std::string secret_key = services.Option("translate-secret-key");
  const int game_port = services.Port("game server");
  // VmRSS can fall again, unlike VmHWM, so this benchmark sees what the services keep and not what
  // they needed for a while.
  const double at_rest = services.Megabytes("VmRSS:");
  const std::size_t sockets_at_rest = services.Sockets();

  host::HttpClient::SetExtraCaFile(services.CertificateFile());
  // Signed as the client signs them.
  const std::string query = "appid=" + app_id + "&";
  // With the id 7, the signed text is "appid=7&key=" and the hex MD5 of "7", and the URL ends in
  // "?appid=7&sign=" and the hex MD5 of that text.
  const std::string md5_key = host::ToHex(host::Md5::Of(app_id));
  const host::HttpRequest server_list{.url = fmt::format("https://{}/v1/serverlists?{}sign={}", api_host, query,
                                                         host::ToHex(host::Md5::Of(query + "key=" + md5_key)))};
  const std::string form = "appId=" + project_id + "&source=fr&target=en&q=Bonjour";
  // The signature covers the host, the path and the form exactly as they are sent, so a change to
  // the request has to be made here too.
  const std::string signed_text = "POST\n" + api_host + "\n/api/v2/translate\n" + form;
  const host::HttpRequest translation{
      .url = "https://" + api_host + "/api/v2/translate",
      .form = form,
      .headers = {{"Authorization", host::ToBase64(host::HmacSha256(secret_key, signed_text))}}};
  const host::HttpRequest kinds[] = {server_list,
                                     translation,
                                     {.url = content + "Main.bundle"},
                                     {.url = content + "Main.bundle", .range_from = kFileSize - 1000},
                                     {.url = content + "Main.bundle", .decompress = true}};
  // One more than the array holds: the last number stands for Echo.
  constexpr int kKinds = std::size(kinds) + 1;

  std::atomic<int> failures = 0;
  {
    std::vector<std::jthread> clients;
    for (int client = 0; client < kClients; ++client) {
      clients.emplace_back([&, client] {
        for (int i = 0; i < kRequestsEach; ++i) {
          try {
            // Neighbouring clients start one kind apart, so that the kinds overlap. Client 4
            // fetches with gzip first, then echoes as (4 + 1) % 6 is 5, then starts over with the
            // server list.
            const int kind = (client + i) % kKinds;
            if (kind == kKinds - 1) {
              Echo(game_port);
            } else {
              Fetch(kinds[kind]);
            }
          } catch (const std::exception&) {
            // Counted and not rethrown, so the client goes on with its next request.
            ++failures;
          }
        }
      });
    }
  }
  Require(failures == 0, "some requests failed");
  world.reset();
  // The first world had to end to close the connections, so the wait takes place in another.
  const host::World waiting;
  // Memory is read only after the services have let go of the connections, or their buffers would
  // count as growth.
  Require(test::Sandbox::RunUntil([&] { return services.Sockets() <= sockets_at_rest; }),
          "the services keep connections that the clients closed");
  const double after = services.Megabytes("VmRSS:");
  bench::Report(state, "MB more after 50,000 mixed requests 500 at a time than at rest", after - at_rest, 64,
                fmt::format("{:.1f} MB - {:.1f} MB", after, at_rest));
} catch (const std::exception& error) {
  state.SkipWithError(error.what());
}
BENCHMARK(ServicesResidentAfterManyMixedRequests)->Iterations(1)->UseRealTime();

void ServicesPeakWhileConnectionsHoldUnfinishedRequests(benchmark::State& state) try {
  const test::TempFolder folder;
  host::WriteFile(folder / "published/release.json", test::kStandInRelease);
  const test::ServicesProgram services(folder / "published", folder / "state");
  const double at_rest = services.Megabytes("VmHWM:");
  test::AllowManyConnections();
  // The vector lives until the function ends, so the peak is read while the requests are still
  // unfinished.
  const std::vector<test::Connection> held = test::HoldUnfinishedRequests(services.Port("content"), {});
  const double peak = services.Megabytes("VmHWM:");
  bench::Report(
      state,
      "MB more at the services' peak while 500 connections hold unfinished bodies and 3,000 unfinished heads, "
      "than at rest",
      peak - at_rest, 64, fmt::format("{:.1f} MB - {:.1f} MB", peak, at_rest));
} catch (const std::exception& error) {
  state.SkipWithError(error.what());
}
BENCHMARK(ServicesPeakWhileConnectionsHoldUnfinishedRequests)->Iterations(1)->UseRealTime();

}  // namespace
