/*
 * Speaks HTTP over plain sockets, for tests that need control of each byte sent and of when it is
 * read. Received bytes gather in a buffer in the connection, from which AwaitAnswer cuts one whole
 * answer at a time, leaving the rest for later calls. WholeAnswerSize finds where an answer ends
 * and Parse takes it apart. SendAsTaken drives many connections from one thread through poll and
 * SendSome.
 */
#include "support/raw_http.h"

#include <algorithm>
#include <limits>
#include <numeric>
#include <system_error>
#include <utility>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include "host/base/text.h"

namespace test {
namespace {

using Clock = std::chrono::steady_clock;

// Rounding up keeps poll from spinning on a timeout of 0 just before the deadline: 0.3 ms left
// gives 1. A deadline that has passed gives 0, as poll would take a negative number as no limit.
int MillisecondsUntil(Clock::time_point deadline) {
  const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
  return static_cast<int>(std::clamp<decltype(left)>(left, 0, std::numeric_limits<int>::max()));
}

/// The size of the first answer in those bytes once its own framing says that it is whole; none before that, and none
/// for an answer that only the server's hanging up ends.
std::optional<std::size_t> WholeAnswerSize(const std::string& received) {
  const std::size_t end = received.find("\r\n\r\n");
  if (end == std::string::npos) return std::nullopt;
  const std::size_t body = end + 4;
  const Answer head = Parse(received.substr(0, body));
  if (head.Header("transfer-encoding") == "chunked") {
    // Hops from one size line to the next without decoding. For "5\r\nhello\r\n0\r\n\r\n", counted
    // from the body's start, the first chunk moves `at` to 1 + 2 + 5 + 2 = 10, and the zero chunk
    // to 15, the end of the answer.
    for (std::size_t at = body;;) {
      const std::size_t line_end = received.find("\r\n", at);
      if (line_end == std::string::npos) return std::nullopt;
      const std::size_t size = std::stoul(received.substr(at, line_end - at), nullptr, 16);
      at = line_end + 2 + size + 2;
      if (at > received.size()) return std::nullopt;
      if (size == 0) return at;
    }
  }
  // Without a usable length the answer is never whole by itself, and AwaitAnswer hands it out only
  // after the hang-up.
  const std::optional<std::int64_t> length = host::ParseInt64(head.Header("content-length"));
  if (!length || received.size() < body + *length) return std::nullopt;
  return body + *length;
}

}  // namespace

Answer Parse(const std::string& received) {
  const std::size_t end = received.find("\r\n\r\n");
  if (end == std::string::npos) return {};
  Answer answer;
  const std::vector<std::string_view> lines = host::Split(std::string_view(received).substr(0, end), "\r\n");
  // The status is the second word: "HTTP/1.1 200 OK" gives 200. A word that is no number gives 0,
  // and a first line without a space throws.
  answer.status = host::ParseInt(host::Split(lines.front(), ' ').at(1)).value_or(0);
  for (std::size_t i = 1; i < lines.size(); ++i) {
    const std::size_t colon = lines[i].find(':');
    // Expects exactly one space after the colon. A header that is repeated keeps its last value.
    answer.headers[host::ToLower(lines[i].substr(0, colon))] = std::string(lines[i].substr(colon + 2));
  }
  std::string_view body = std::string_view(received).substr(end + 4);
  if (answer.Header("transfer-encoding") != "chunked") {
    // The content length is not applied here; a caller that wants one answer of several cuts the
    // bytes first, as AwaitAnswer does.
    answer.body = body;
    return answer;
  }
  while (!body.empty()) {
    const std::size_t line_end = body.find("\r\n");
    const std::size_t size = std::stoul(std::string(body.substr(0, line_end)), nullptr, 16);
    answer.body += body.substr(line_end + 2, size);
    // A body cut off within a chunk has fewer bytes than its size line says. The minimum keeps
    // remove_prefix within the view and lets the loop end.
    body.remove_prefix(std::min(body.size(), line_end + 2 + size + 2));
  }
  return answer;
}

Connection::Connection(int port) : socket_(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
  sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
  if (socket_ < 0 || ::connect(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
    // Saved first, as close may change errno. The destructor does not run after this throw, so the
    // socket is closed here.
    const int error = errno;
    if (socket_ >= 0) ::close(socket_);
    throw std::system_error(error, std::generic_category(), "cannot connect");
  }
}

// The -1 left behind keeps the descriptor from being closed twice when a vector moves its
// connections.
Connection::Connection(Connection&& other) noexcept
    : socket_(std::exchange(other.socket_, -1)), received_(std::move(other.received_)), hung_up_(other.hung_up_) {}

Connection::~Connection() {
  if (socket_ >= 0) ::close(socket_);
}

void Connection::Send(std::string_view bytes) const {
  while (!bytes.empty()) {
    // Without MSG_NOSIGNAL, sending to a peer that has hung up would raise SIGPIPE, which by
    // default ends the process.
    const ssize_t sent = ::send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    if (sent <= 0) return;
    bytes.remove_prefix(sent);
  }
}

std::string_view Connection::SendSome(std::string_view bytes) const {
  const ssize_t sent = ::send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
  if (sent >= 0) return bytes.substr(sent);
  // A full socket buffer leaves all the bytes to send. Any other error counts as a hang-up and
  // returns an empty view, on which SendAsTaken drops the connection.
  return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR ? bytes : std::string_view();
}

// Reads straight from the socket, so bytes that AwaitAnswer or AwaitHangUp have already buffered
// are not in the result.
std::string Connection::ReadAll() const {
  std::string received;
  char buffer[64 * 1024];
  ssize_t count = 0;
  while ((count = ::recv(socket_, buffer, sizeof buffer, 0)) > 0) received.append(buffer, count);
  return received;
}

std::optional<Answer> Connection::AwaitAnswer(Clock::duration limit) {
  const Clock::time_point deadline = Clock::now() + limit;
  while (true) {
    // The buffer is looked at before the socket, so a second answer that came along with the first
    // is returned without waiting.
    if (const std::optional<std::size_t> size = WholeAnswerSize(received_)) {
      Answer answer = Parse(received_.substr(0, *size));
      received_.erase(0, *size);
      return answer;
    }
    if (hung_up_) {
      if (received_.find("\r\n\r\n") == std::string::npos) return std::nullopt;
      return Parse(std::exchange(received_, {}));
    }
    // Receive gives false for a hang-up too. Only the deadline ends the wait here; after a hang-up
    // the loop turns once more to judge what is buffered.
    if (!Receive(deadline) && !hung_up_) return std::nullopt;
  }
}

bool Connection::AwaitHangUp(Clock::duration limit) {
  const Clock::time_point deadline = Clock::now() + limit;
  while (!hung_up_ && Receive(deadline)) {
  }
  return hung_up_;
}

bool Connection::Receive(Clock::time_point deadline) {
  pollfd waiting{.fd = socket_, .events = POLLIN};
  if (hung_up_ || ::poll(&waiting, 1, MillisecondsUntil(deadline)) <= 0) return false;
  char buffer[64 * 1024];
  const ssize_t count = ::recv(socket_, buffer, sizeof buffer, MSG_DONTWAIT);
  if (count > 0) {
    received_.append(buffer, count);
    return true;
  }
  // Nothing was there to read after all, so the caller may try again. A count of 0 is the peer's
  // orderly end, and other errors are treated alike.
  if (count < 0 && (errno == EAGAIN || errno == EINTR)) return true;
  hung_up_ = true;
  return false;
}

void AllowManyConnections() {
  rlimit limit{};
  if (getrlimit(RLIMIT_NOFILE, &limit) != 0) return;
  limit.rlim_cur = limit.rlim_max;
  setrlimit(RLIMIT_NOFILE, &limit);
}

std::vector<Connection> Connect(int port, int count) {
  std::vector<Connection> connections;
  connections.reserve(count);
  for (int i = 0; i < count; ++i) connections.emplace_back(port);
  return connections;
}

// `open` holds the indices of the connections with bytes left, and `waiting` runs parallel to it,
// rebuilt in each round. There must be a request for each connection.
void SendAsTaken(std::vector<Connection>& connections, std::vector<std::string_view> requests, Clock::duration stall) {
  std::vector<std::size_t> open(connections.size());
  std::iota(open.begin(), open.end(), 0);
  std::vector<pollfd> waiting;
  // One clock serves all connections: a byte taken by any of them gives every other a new `stall`.
  Clock::time_point progress = Clock::now();
  while (!open.empty() && Clock::now() < progress + stall) {
    waiting.clear();
    for (const std::size_t i : open) waiting.push_back({.fd = connections[i].Descriptor(), .events = POLLOUT});
    if (::poll(waiting.data(), waiting.size(), MillisecondsUntil(progress + stall)) <= 0) return;
    std::vector<std::size_t> still;
    for (std::size_t j = 0; j < open.size(); ++j) {
      std::string_view& request = requests[open[j]];
      // Errors and hang-ups set revents as well, though only POLLOUT is asked for. SendSome then
      // returns nothing left, and the connection drops out below.
      if (waiting[j].revents != 0) {
        const std::size_t left = request.size();
        request = connections[open[j]].SendSome(request);
        if (request.size() != left) progress = Clock::now();
      }
      if (!request.empty()) still.push_back(open[j]);
    }
    open = std::move(still);
  }
}

}  // namespace test
