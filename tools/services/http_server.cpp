#include "services/http_server.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>

#include <asio/co_spawn.hpp>
#include <asio/detached.hpp>
#include <asio/executor_work_guard.hpp>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/redirect_error.hpp>
#include <asio/ssl.hpp>
#include <asio/steady_timer.hpp>
#include <asio/this_coro.hpp>
#include <asio/use_awaitable.hpp>
#include <asio/write.hpp>
#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

#include "host/base/files.h"
#include "host/base/text.h"
#include "host/io/gzip.h"
#include "host/io/url.h"

namespace services {
namespace {

using Tcp = asio::ip::tcp;
using Clock = std::chrono::steady_clock;
using asio::awaitable;
using asio::use_awaitable;

constexpr const char* kContentType = "application/octet-stream";
constexpr std::size_t kMaxKeptRequests = 10000;
/// What the kept requests may hold together, so that large bodies cannot make the log large.
constexpr std::size_t kMaxKeptBytes = 32 << 20;
/// A request line and headers beyond this are refused: a client cannot make the server hold more for them.
constexpr std::size_t kMaxHeadSize = 64 * 1024;
/// The largest body of a request; the services' own requests are forms of a few hundred bytes.
constexpr std::size_t kMaxBodySize = 1 << 20;
constexpr std::size_t kReadSize = 4096;
/// What one answer holds of its body at a time, and gzip of a file looks at to see whether it pays.
constexpr std::size_t kBlockSize = 32 * 1024;
/// Gzip pays where it takes at least a tenth off.
constexpr double kWorthwhileRatio = 0.9;
/// A kept-alive connection without a new request is closed after this, as is a handshake that does not finish.
constexpr auto kIdleTimeout = std::chrono::seconds(5);
/// A request or an answer that makes no progress for this long ends its connection.
constexpr auto kTransferTimeout = std::chrono::seconds(30);
constexpr unsigned kMaxThreads = 4;
constexpr long kTlsSessionsKept = 1024;

constexpr int kContinue = 100;
constexpr int kOk = 200;
constexpr int kPartialContent = 206;
constexpr int kBadRequest = 400;
constexpr int kNotFound = 404;
constexpr int kMethodNotAllowed = 405;
constexpr int kPayloadTooLarge = 413;
constexpr int kRangeNotSatisfiable = 416;
constexpr int kHeadTooLarge = 431;
constexpr int kServerError = 500;
constexpr int kNotImplemented = 501;
constexpr int kVersionNotSupported = 505;

std::string_view Reason(int status) {
  switch (status) {
    case kContinue:
      return "Continue";
    case kOk:
      return "OK";
    case kPartialContent:
      return "Partial Content";
    case kBadRequest:
      return "Bad Request";
    case 401:
      return "Unauthorized";
    case 403:
      return "Forbidden";
    case kNotFound:
      return "Not Found";
    case kMethodNotAllowed:
      return "Method Not Allowed";
    case kPayloadTooLarge:
      return "Content Too Large";
    case kRangeNotSatisfiable:
      return "Range Not Satisfiable";
    case kHeadTooLarge:
      return "Request Header Fields Too Large";
    case kServerError:
      return "Internal Server Error";
    case kNotImplemented:
      return "Not Implemented";
    case 503:
      return "Service Unavailable";
    case kVersionNotSupported:
      return "HTTP Version Not Supported";
    default:
      return "Status";
  }
}

/// A request that cannot be served ends its connection with this status.
struct Refusal {
  int status;
};

std::string_view Trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t");
  if (first == text.npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

std::optional<std::uint64_t> ParseCount(std::string_view digits) {
  std::uint64_t value = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  if (digits.empty() || error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  return value;
}

/// What the head of a request says, besides the request itself.
struct Head {
  Request request;
  std::uint64_t body_size = 0;
  bool keep_alive = true;
  bool expects_continue = false;
};

/// Throws `Refusal`.
Head ParseHead(std::string_view text, int client_port) {
  std::vector<std::string_view> lines = host::Split(text, '\n');
  for (std::string_view& line : lines) {
    if (line.ends_with('\r')) line.remove_suffix(1);
  }
  const std::vector<std::string_view> words = host::Split(lines.front(), ' ');
  if (words.size() != 3 || words[0].empty() || words[1].empty()) throw Refusal{kBadRequest};
  if (words[2] != "HTTP/1.1" && words[2] != "HTTP/1.0") throw Refusal{kVersionNotSupported};

  Head head;
  Request& request = head.request;
  request.method = words[0];
  const std::string_view target = words[1];
  const std::size_t mark = target.find('?');
  // A "+" stays itself: only a query gives it a meaning.
  request.path = host::PercentDecode(target.substr(0, mark));
  if (request.path.find('\0') != std::string::npos) throw Refusal{kBadRequest};
  if (mark != target.npos) request.query = target.substr(mark + 1);
  request.client_port = client_port;

  for (std::size_t i = 1; i < lines.size(); ++i) {
    const std::string_view line = lines[i];
    if (line.empty()) continue;
    const std::size_t colon = line.find(':');
    // A name with a space, or a line that continues the one before it, is a request smuggler's tool.
    if (colon == 0 || colon == line.npos || line.substr(0, colon).find_first_of(" \t") != line.npos) {
      throw Refusal{kBadRequest};
    }
    request.headers[host::ToLower(line.substr(0, colon))] = Trimmed(line.substr(colon + 1));
  }

  if (!request.Header("Transfer-Encoding").empty()) throw Refusal{kNotImplemented};
  if (const std::string length = request.Header("Content-Length"); !length.empty()) {
    const std::optional<std::uint64_t> size = ParseCount(length);
    if (!size) throw Refusal{kBadRequest};
    if (*size > kMaxBodySize) throw Refusal{kPayloadTooLarge};
    head.body_size = *size;
  }
  const std::string connection = host::ToLower(request.Header("Connection"));
  head.keep_alive =
      words[2] == "HTTP/1.1" ? !host::Contains(connection, "close") : host::Contains(connection, "keep-alive");
  head.expects_continue = host::ToLower(request.Header("Expect")) == "100-continue";
  return head;
}

/// A byte range that a request asks for, both ends included.
struct Span {
  std::uint64_t first = 0;
  std::uint64_t last = 0;
};

/// One bound of a range that the request leaves out is none; without a first, the last counts the bytes at the end.
struct RangeBounds {
  std::optional<std::uint64_t> first;
  std::optional<std::uint64_t> last;
};

/// The ranges of a "Range" header: none for none, and `std::nullopt` for one that cannot be read.
std::optional<std::vector<RangeBounds>> ParseRanges(std::string_view header) {
  std::vector<RangeBounds> ranges;
  if (header.empty()) return ranges;
  if (!header.starts_with("bytes=")) return std::nullopt;
  for (const std::string_view part : host::Split(header.substr(6), ',')) {
    const std::string_view range = Trimmed(part);
    const std::size_t dash = range.find('-');
    if (dash == range.npos) return std::nullopt;
    RangeBounds bounds;
    if (dash > 0) bounds.first = ParseCount(range.substr(0, dash));
    if (dash + 1 < range.size()) bounds.last = ParseCount(range.substr(dash + 1));
    const bool readable = (dash == 0 || bounds.first) && (dash + 1 == range.size() || bounds.last);
    if (!readable || (!bounds.first && !bounds.last) || (bounds.first && bounds.last && *bounds.first > *bounds.last)) {
      return std::nullopt;
    }
    ranges.push_back(bounds);
  }
  return ranges;
}

/// The bytes of that range of a body of `size`; none when it lies beyond the end.
std::optional<Span> Resolve(const RangeBounds& range, std::uint64_t size) {
  if (!range.first) {
    if (size == 0 || *range.last == 0) return std::nullopt;
    return Span{size - std::min(*range.last, size), size - 1};
  }
  if (*range.first >= size) return std::nullopt;
  return Span{*range.first, std::min(range.last.value_or(size - 1), size - 1)};
}

/// What an answer's body is read from: the handler's bytes, or a file that was opened when the answer was made.
class Body {
 public:
  struct File {
    const std::string& path;
  };

  explicit Body(std::string bytes) : bytes_(std::move(bytes)), size_(bytes_.size()) {}
  /// Throws `std::system_error` when the file cannot be opened.
  explicit Body(File file) : descriptor_(::open(file.path.c_str(), O_RDONLY | O_CLOEXEC)) {
    struct stat status {};
    if (descriptor_ < 0 || ::fstat(descriptor_, &status) != 0 || !S_ISREG(status.st_mode)) {
      const int error = descriptor_ < 0 ? errno : EISDIR;
      Close();
      throw std::system_error(error, std::generic_category(), file.path);
    }
    size_ = status.st_size;
  }
  Body(const Body&) = delete;
  Body& operator=(const Body&) = delete;
  ~Body() { Close(); }

  std::uint64_t Size() const { return size_; }
  bool IsFile() const { return descriptor_ >= 0; }

  /// Up to `count` bytes from `offset`, valid until the next call. For a file they are in `buffer`; empty when a file
  /// has been cut shorter since it was opened.
  std::string_view Read(std::uint64_t offset, std::size_t count, std::string& buffer) const {
    if (!IsFile()) return std::string_view(bytes_).substr(offset, count);
    buffer.resize(count);
    ssize_t got = 0;
    do {
      got = ::pread(descriptor_, buffer.data(), count, static_cast<off_t>(offset));
    } while (got < 0 && errno == EINTR);
    buffer.resize(std::max<ssize_t>(got, 0));
    if (garbled_) Garble(buffer);
    return buffer;
  }

  /// Makes every byte another one from now on: the handler's bytes at once, a file's as they are read.
  void Garble() {
    if (IsFile()) {
      garbled_ = true;
    } else {
      Garble(bytes_);
    }
  }

 private:
  void Close() {
    if (descriptor_ >= 0) ::close(descriptor_);
    descriptor_ = -1;
  }

  static void Garble(std::string& bytes) {
    for (char& byte : bytes) ++byte;
  }

  std::string bytes_;
  int descriptor_ = -1;
  std::uint64_t size_ = 0;
  bool garbled_ = false;
};

/// Whether gzip takes enough off the first block of the body.
bool GzipPays(const Body& body) {
  std::string buffer;
  const std::string_view sample = body.Read(0, std::min<std::uint64_t>(kBlockSize, body.Size()), buffer);
  return !sample.empty() && static_cast<double>(host::Gzip(sample).size()) < kWorthwhileRatio * sample.size();
}

/// One connection: its stream, and a watchdog that closes it when it makes no progress. It lives on one thread.
template <class Stream>
struct Peer {
  Peer(Stream given, int port) : stream(std::move(given)), watchdog(stream.get_executor()), client_port(port) {}

  /// From now on, the connection closes when `timeout` passes before the next call.
  void Allow(Clock::duration timeout) { Until(Clock::now() + timeout); }
  void AllowForever() { Until(Clock::time_point::max()); }

  void Until(Clock::time_point time) {
    deadline = time;
    // A later deadline is seen when the watchdog wakes; an earlier one must wake it.
    if (time < watchdog.expiry()) watchdog.expires_at(time);
  }

  static void Watch(const std::shared_ptr<Peer>& peer) {
    peer->watchdog.expires_at(peer->deadline);
    peer->watchdog.async_wait([peer](asio::error_code) {
      if (peer->closed) return;
      if (peer->deadline <= Clock::now()) return peer->Close();
      Watch(peer);
    });
  }

  void Close() {
    closed = true;
    watchdog.cancel();
    asio::error_code ignored;
    stream.lowest_layer().shutdown(Tcp::socket::shutdown_both, ignored);
    stream.lowest_layer().close(ignored);
  }

  Stream stream;
  asio::steady_timer watchdog;
  Clock::time_point deadline = Clock::now() + kIdleTimeout;
  bool closed = false;
  const int client_port;
  /// What has arrived and is not yet part of a request.
  std::string input;
};

}  // namespace

/// Each `co_await` below stands in a statement of its own: GCC 12 has been seen to miscompile one inside a condition.
class HttpServer::Listener {
 public:
  explicit Listener(const std::optional<Certificate>& certificate) : scheme(certificate ? "https" : "http") {
    if (certificate) tls_.emplace(NewTlsContext(*certificate));
    const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1U, kMaxThreads);
    for (unsigned i = 0; i < threads; ++i) {
      contexts_.push_back(std::make_unique<asio::io_context>(1));
      guards_.push_back(asio::make_work_guard(*contexts_.back()));
    }
    acceptor_.emplace(*contexts_.front());
    const Tcp::endpoint loopback(asio::ip::address_v4::loopback(), 0);
    try {
      acceptor_->open(loopback.protocol());
      acceptor_->bind(loopback);
      // Long enough for a batch of downloads that all connect at once.
      acceptor_->listen(asio::socket_base::max_listen_connections);
    } catch (const std::system_error& error) {
      throw std::runtime_error(fmt::format("cannot listen for {} on loopback: {}", scheme, error.what()));
    }
    port = acceptor_->local_endpoint().port();
    asio::co_spawn(*contexts_.front(), Accept(), asio::detached);
    for (const auto& context : contexts_) threads_.emplace_back([&context = *context] { context.run(); });
  }

  ~Listener() {
    for (const auto& context : contexts_) context->stop();
    for (std::thread& thread : threads_) thread.join();
    // The connections' frames, which refer to this, go with the contexts that hold them.
    acceptor_.reset();
    guards_.clear();
    contexts_.clear();
  }

  void Route(std::string prefix, Handler handler) {
    const std::lock_guard lock(mutex_);
    routes_.insert_or_assign(std::move(prefix), std::move(handler));
  }

  void Inject(Fault fault) {
    const std::lock_guard lock(mutex_);
    faults_.push_back(std::move(fault));
  }

  void ClearFaults() {
    const std::lock_guard lock(mutex_);
    faults_.clear();
    ++clearings_;
    // Each timer belongs to the thread of its connection, which is waiting on it.
    for (asio::steady_timer* const timer : stalled_) asio::post(timer->get_executor(), [timer] { timer->cancel(); });
    stalled_.clear();
  }

  std::vector<Request> TakeRequests() {
    const std::lock_guard lock(mutex_);
    kept_bytes_ = 0;
    const std::deque<Request> taken = std::exchange(requests_, {});
    return {taken.begin(), taken.end()};
  }

  const std::string scheme;
  int port = 0;

 private:
  /// How one request is to be treated.
  struct Plan {
    bool Is(Fault::Kind kind) const { return fault && fault->kind == kind; }
    bool SendsHalf() const { return Is(Fault::Kind::CutBody) || Is(Fault::Kind::StallInBody); }

    Handler handler;
    std::optional<Fault> fault;
    int clearings = 0;
  };

  static asio::ssl::context NewTlsContext(const Certificate& certificate) {
    asio::ssl::context context(asio::ssl::context::tls_server);
    context.set_options(asio::ssl::context::default_workarounds | asio::ssl::context::no_sslv2 |
                        asio::ssl::context::no_sslv3 | asio::ssl::context::no_tlsv1 | asio::ssl::context::no_tlsv1_1);
    try {
      context.use_certificate_chain_file(certificate.certificate_file);
      context.use_private_key_file(certificate.key_file, asio::ssl::context::pem);
    } catch (const std::system_error& error) {
      throw std::runtime_error(fmt::format("cannot use {}: {}", certificate.certificate_file, error.what()));
    }
    // The cache is only an aid to clients that come back, and must not grow with the number of them.
    SSL_CTX_sess_set_cache_size(context.native_handle(), kTlsSessionsKept);
    // An idle connection then holds no buffers of its own.
    SSL_CTX_set_mode(context.native_handle(), SSL_MODE_RELEASE_BUFFERS);
    return context;
  }

  awaitable<void> Accept() {
    std::size_t next = 0;
    asio::steady_timer pause(co_await asio::this_coro::executor);
    while (acceptor_->is_open()) {
      asio::error_code error;
      Tcp::socket socket =
          co_await acceptor_->async_accept(*contexts_[next], asio::redirect_error(use_awaitable, error));
      if (error == asio::error::operation_aborted) break;
      if (error) {
        // Out of descriptors, most likely: try again once some connections have gone, instead of spinning.
        pause.expires_after(std::chrono::milliseconds(50));
        co_await pause.async_wait(asio::redirect_error(use_awaitable, error));
        continue;
      }
      next = (next + 1) % contexts_.size();
      socket.set_option(Tcp::no_delay(true), error);
      const int client_port = socket.remote_endpoint(error).port();
      const auto executor = socket.get_executor();
      if (tls_) {
        using TlsStream = asio::ssl::stream<Tcp::socket>;
        const auto peer = std::make_shared<Peer<TlsStream>>(TlsStream(std::move(socket), *tls_), client_port);
        asio::co_spawn(executor, Serve(peer), asio::detached);
      } else {
        asio::co_spawn(executor, Serve(std::make_shared<Peer<Tcp::socket>>(std::move(socket), client_port)),
                       asio::detached);
      }
    }
  }

  template <class Stream>
  awaitable<void> Serve(std::shared_ptr<Peer<Stream>> peer) {
    Peer<Stream>::Watch(peer);
    try {
      if constexpr (!std::is_same_v<Stream, Tcp::socket>) {
        co_await peer->stream.async_handshake(asio::ssl::stream_base::server, use_awaitable);
      }
      bool open = true;
      while (open) open = co_await ServeOne(*peer);
    } catch (const std::exception&) {
      // The client went, or was too slow; either ends only this connection.
    }
    peer->Close();
  }

  /// Reads one request and answers it. False when the connection is to close.
  template <class Stream>
  awaitable<bool> ServeOne(Peer<Stream>& peer) {
    peer.Allow(kIdleTimeout);
    std::optional<Head> head;
    int refusal = 0;
    try {
      const std::optional<std::string> text = co_await ReadHead(peer);
      if (!text) co_return false;
      head = ParseHead(*text, peer.client_port);
    } catch (const Refusal& refused) {
      refusal = refused.status;
    }
    if (refusal != 0) {
      co_await Refuse(peer, refusal);
      co_return false;
    }
    if (head->expects_continue && head->body_size > peer.input.size()) {
      co_await Write(peer, fmt::format("HTTP/1.1 {} {}\r\n\r\n", kContinue, Reason(kContinue)));
    }
    co_await ReadBody(peer, head->body_size, head->request.body);

    const Plan plan = Admit(head->request);
    if (plan.Is(Fault::Kind::Stall)) co_await AwaitClearing(peer, plan);
    co_await Answer(peer, head->request, plan, head->keep_alive);
    co_return head->keep_alive;
  }

  /// The request line and headers, without the blank line after them; none when the client hung up between requests.
  template <class Stream>
  awaitable<std::optional<std::string>> ReadHead(Peer<Stream>& peer) {
    std::size_t searched = 0;
    while (true) {
      const std::size_t end = peer.input.find("\r\n\r\n", searched > 3 ? searched - 3 : 0);
      if (end != std::string::npos) {
        std::string head = peer.input.substr(0, end);
        peer.input.erase(0, end + 4);
        co_return head;
      }
      if (peer.input.size() >= kMaxHeadSize) throw Refusal{kHeadTooLarge};
      searched = peer.input.size();
      // A request that has begun may take its time, but not forever.
      if (!peer.input.empty()) peer.Allow(kTransferTimeout);
      const bool more = co_await ReadSome(peer);
      if (!more) {
        if (peer.input.empty()) co_return std::nullopt;
        throw Refusal{kBadRequest};
      }
    }
  }

  template <class Stream>
  awaitable<void> ReadBody(Peer<Stream>& peer, std::uint64_t size, std::string& body) {
    peer.Allow(kTransferTimeout);
    while (peer.input.size() < size) {
      const bool more = co_await ReadSome(peer);
      if (!more) throw std::runtime_error("the request was cut short");
    }
    body = peer.input.substr(0, size);
    peer.input.erase(0, size);
  }

  /// False at the end of the stream.
  template <class Stream>
  awaitable<bool> ReadSome(Peer<Stream>& peer) {
    asio::error_code error;
    if constexpr (std::is_same_v<Stream, Tcp::socket>) {
      // An idle connection holds no buffer until something arrives.
      if (peer.input.empty()) {
        peer.input.shrink_to_fit();
        co_await peer.stream.async_wait(Tcp::socket::wait_read, asio::redirect_error(use_awaitable, error));
      }
    }
    const std::size_t had = peer.input.size();
    peer.input.resize(had + kReadSize);
    const std::size_t count = co_await peer.stream.async_read_some(asio::buffer(peer.input.data() + had, kReadSize),
                                                                   asio::redirect_error(use_awaitable, error));
    peer.input.resize(had + count);
    if (error == asio::error::eof || error == asio::ssl::error::stream_truncated) co_return false;
    if (error) throw std::system_error(error);
    peer.Allow(kTransferTimeout);
    co_return true;
  }

  /// The pieces go out in one write.
  template <class Stream>
  awaitable<void> Write(Peer<Stream>& peer, std::string_view bytes, std::string_view more = {},
                        std::string_view last = {}) {
    peer.Allow(kTransferTimeout);
    const std::array pieces{asio::buffer(bytes), asio::buffer(more), asio::buffer(last)};
    co_await asio::async_write(peer.stream, pieces, use_awaitable);
  }

  /// An empty piece would end a chunked body, and is left out.
  template <class Stream>
  awaitable<void> SendPiece(Peer<Stream>& peer, std::string_view bytes, bool chunked) {
    if (bytes.empty()) co_return;
    if (chunked) {
      co_await Write(peer, fmt::format("{:x}\r\n", bytes.size()), bytes, "\r\n");
    } else {
      co_await Write(peer, bytes);
    }
  }

  template <class Stream>
  awaitable<void> Refuse(Peer<Stream>& peer, int status) {
    co_await Write(
        peer, fmt::format("HTTP/1.1 {} {}\r\nContent-Length: 0\r\nConnection: close\r\n\r\n", status, Reason(status)));
  }

  Plan Admit(const Request& request) {
    const std::lock_guard lock(mutex_);
    Keep(request);
    Plan plan{.handler = [](const Request&) { return Response{.status = kNotFound}; }, .clearings = clearings_};
    if (request.method != "GET" && request.method != "HEAD" && request.method != "POST") {
      plan.handler = [](const Request&) { return Response{.status = kMethodNotAllowed}; };
    } else {
      // Of two prefixes that both fit, the longer sorts later.
      for (const auto& [prefix, handler] : routes_) {
        if (request.path.starts_with(prefix)) plan.handler = handler;
      }
    }
    const auto fault = std::ranges::find_if(
        faults_, [&](const Fault& f) { return f.times > 0 && host::Contains(request.path, f.path_part); });
    if (fault != faults_.end()) {
      --fault->times;
      plan.fault = *fault;
    }
    return plan;
  }

  /// Under the lock.
  void Keep(const Request& request) {
    const auto size = [](const Request& r) {
      std::size_t bytes = r.method.size() + r.path.size() + r.query.size() + r.body.size();
      for (const auto& [name, value] : r.headers) bytes += name.size() + value.size();
      return bytes;
    };
    requests_.push_back(request);
    kept_bytes_ += size(request);
    while (requests_.size() > kMaxKeptRequests || (requests_.size() > 1 && kept_bytes_ > kMaxKeptBytes)) {
      kept_bytes_ -= size(requests_.front());
      requests_.pop_front();
    }
  }

  /// Runs the handler, and sends what it gives as the request and the plan ask.
  template <class Stream>
  awaitable<void> Answer(Peer<Stream>& peer, const Request& request, const Plan& plan, bool keep_alive) {
    using enum Fault::Kind;
    Response response;
    try {
      response = plan.Is(ErrorStatus) ? Response{.status = plan.fault->status} : plan.handler(request);
    } catch (const std::exception&) {
      response = {.status = kServerError};
    }
    std::optional<Body> body;
    try {
      if (response.file.empty()) {
        body.emplace(std::move(response.body));
      } else {
        body.emplace(Body::File{response.file});
      }
    } catch (const std::system_error&) {
      // Gone since the handler looked, as in a republish.
      response = {.status = kNotFound};
      body.emplace(std::string());
    }
    if (plan.Is(WrongBody)) body->Garble();

    // The library's own framing is chosen here: the handler may only ask for chunks.
    const bool chunked = response.headers.erase("Transfer-Encoding") > 0;
    // Set for a 206 only; any other answer sends its whole body.
    std::optional<Span> range;
    bool gzip_stream = false;
    if (response.status == kOk) {
      const std::optional<std::vector<RangeBounds>> ranges =
          plan.Is(IgnoreRange) ? std::vector<RangeBounds>() : ParseRanges(request.Header("Range"));
      if (!ranges) {
        response = {.status = kRangeNotSatisfiable};
        body.emplace(std::string());
      } else if (ranges->size() == 1) {
        range = Resolve(ranges->front(), body->Size());
        if (range) {
          response.status = kPartialContent;
          response.headers["Content-Range"] = fmt::format("bytes {}-{}/{}", range->first, range->last, body->Size());
        } else {
          response = {.status = kRangeNotSatisfiable,
                      .headers = {{"Content-Range", fmt::format("bytes */{}", body->Size())}}};
          body.emplace(std::string());
        }
      } else if (!response.headers.contains("Content-Encoding") &&
                 host::Contains(request.Header("Accept-Encoding"), "gzip") && GzipPays(*body)) {
        response.headers["Content-Encoding"] = "gzip";
        if (body->IsFile()) {
          gzip_stream = true;
        } else {
          std::string buffer;
          body.emplace(host::Gzip(body->Read(0, body->Size(), buffer)));
        }
      }
    }
    const std::uint64_t first = range ? range->first : 0;
    const std::uint64_t size = range ? range->last - range->first + 1 : body->Size();

    std::string head = fmt::format("HTTP/1.1 {} {}\r\n", response.status, Reason(response.status));
    if (!response.headers.contains("Content-Type")) response.headers["Content-Type"] = kContentType;
    for (const auto& [name, value] : response.headers) head += fmt::format("{}: {}\r\n", name, value);
    const bool framed = chunked || gzip_stream;
    head += framed ? "Transfer-Encoding: chunked\r\n" : fmt::format("Content-Length: {}\r\n", size);
    head += keep_alive ? "Connection: keep-alive\r\n\r\n" : "Connection: close\r\n\r\n";
    if (request.method == "HEAD") {
      // The head that a GET would have, and no body, which the client is not reading.
      co_await Write(peer, head);
      co_return;
    }
    if (!framed && !body->IsFile() && !plan.SendsHalf()) {
      // Most answers are small, and go out with their head.
      std::string unused;
      co_await Write(peer, head, body->Read(first, size, unused));
      co_return;
    }
    co_await Write(peer, head);
    co_await SendBody(peer, *body, first, size, framed, gzip_stream, plan);
  }

  /// Sends `size` bytes of the body from `first`, with the halves that a fault asks for: half of them as they are read,
  /// which for gzip is half of the file.
  template <class Stream>
  awaitable<void> SendBody(Peer<Stream>& peer, const Body& body, std::uint64_t first, std::uint64_t size, bool chunked,
                           bool gzip, const Plan& plan) {
    std::optional<std::uint64_t> halfway;
    if (plan.SendsHalf() && size > 0) halfway = size / 2;
    std::optional<host::GzipStream> compressor;
    if (gzip) compressor.emplace();
    std::string buffer;

    std::uint64_t sent = 0;
    while (sent < size) {
      if (halfway == sent) {
        if (compressor) co_await SendPiece(peer, compressor->Add({}, host::GzipStream::Flush::Sync), chunked);
        if (plan.Is(Fault::Kind::CutBody)) throw std::runtime_error("cut by a fault");
        co_await AwaitClearing(peer, plan);
        halfway.reset();
      }
      std::size_t count = std::min<std::uint64_t>(kBlockSize, size - sent);
      if (halfway) count = std::min<std::uint64_t>(count, *halfway - sent);
      std::string_view piece = body.Read(first + sent, count, buffer);
      // The file was cut shorter since it was opened: the length that was announced can no longer be kept to.
      if (piece.empty()) throw std::runtime_error("the file was cut short");
      sent += piece.size();
      if (compressor) {
        co_await SendPiece(peer, compressor->Add(piece), chunked);
      } else {
        co_await SendPiece(peer, piece, chunked);
      }
    }
    if (compressor) co_await SendPiece(peer, compressor->Add({}, host::GzipStream::Flush::Finish), chunked);
    if (chunked) co_await Write(peer, "0\r\n\r\n");
  }

  /// Parks the connection, without a thread, until the faults are cleared after the plan was made.
  template <class Stream>
  awaitable<void> AwaitClearing(Peer<Stream>& peer, const Plan& plan) {
    asio::steady_timer timer(peer.stream.get_executor(), Clock::time_point::max());
    {
      const std::lock_guard lock(mutex_);
      if (clearings_ != plan.clearings) co_return;
      stalled_.push_back(&timer);
    }
    peer.AllowForever();
    asio::error_code cancelled;
    co_await timer.async_wait(asio::redirect_error(use_awaitable, cancelled));
  }

  std::optional<asio::ssl::context> tls_;
  std::vector<std::unique_ptr<asio::io_context>> contexts_;
  std::vector<asio::executor_work_guard<asio::io_context::executor_type>> guards_;
  std::optional<Tcp::acceptor> acceptor_;
  std::vector<std::thread> threads_;

  std::mutex mutex_;
  std::map<std::string, Handler> routes_;
  std::vector<Fault> faults_;
  int clearings_ = 0;
  std::vector<asio::steady_timer*> stalled_;
  std::deque<Request> requests_;
  std::size_t kept_bytes_ = 0;
};

std::string Request::Header(std::string_view name) const {
  const auto found = headers.find(host::ToLower(name));
  return found == headers.end() ? "" : found->second;
}

HttpServer::HttpServer(const std::optional<Certificate>& certificate)
    : listener_(std::make_unique<Listener>(certificate)) {}

HttpServer::~HttpServer() = default;

int HttpServer::Port() const { return listener_->port; }
std::string HttpServer::Host() const { return fmt::format("127.0.0.1:{}", Port()); }
std::string HttpServer::Url() const { return fmt::format("{}://{}/", listener_->scheme, Host()); }

void HttpServer::Route(std::string prefix, Handler handler) { listener_->Route(std::move(prefix), std::move(handler)); }
void HttpServer::Inject(Fault fault) { listener_->Inject(std::move(fault)); }
void HttpServer::ClearFaults() { listener_->ClearFaults(); }
std::vector<Request> HttpServer::TakeRequests() { return listener_->TakeRequests(); }

HttpServer::Handler ServeFolder(std::string folder) {
  return [folder = std::move(folder)](const Request& request) -> Response {
    const std::string relative =
        request.path.substr(std::min(request.path.find_first_not_of('/'), request.path.size()));
    const std::string file = folder + "/" + relative;
    if (!host::StaysInside(relative) || !host::FileExists(file)) return {.status = kNotFound};
    return {.file = file};
  };
}

}  // namespace services
