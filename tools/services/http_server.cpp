#include "services/http_server.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <deque>
#include <filesystem>
#include <mutex>
#include <span>
#include <system_error>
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
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "host/base/files.h"
#include "host/base/text.h"
#include "host/io/gzip.h"
#include "services/gzip_copies.h"
#include "services/http_status.h"

namespace services {
namespace {

using Tcp = asio::ip::tcp;
using Clock = std::chrono::steady_clock;
using asio::awaitable;
using asio::use_awaitable;

constexpr const char* kContentType = "application/octet-stream";
constexpr std::size_t kMaxKeptRequests = 10000;
/// What the kept requests may take together, by what they cost the allocator, so that no request makes the log large.
constexpr std::size_t kMaxKeptBytes = 32 << 20;
/// What the unfinished requests of all the connections may hold beyond each one's allowance: a few of the largest
/// bodies at once, and a crowd of slow heads cannot make the server large.
constexpr std::size_t kMaxUnfinishedBytes = 16 << 20;
/// What the allowances of all the connections' unfinished requests may hold together: thousands of small requests at
/// once. Beyond it, as beyond the other, a request is refused with 503 for a while.
constexpr std::size_t kMaxAllowanceBytes = 16 << 20;
/// The connections that a server holds at once; more wait to be accepted. Each that is idle holds about 2 KB.
constexpr int kMaxConnections = 10000;
/// The encrypted connections that a server holds the state of at once; more wait for a place once they have sent
/// something, and are closed when none comes in time. Each holds about 80 KB of buffers and handshake, which a
/// connection that has sent nothing does not take yet.
constexpr int kMaxTlsStreams = 512;
/// What one answer holds of its body at a time.
constexpr std::size_t kBlockSize = 32 * 1024;
/// A kept-alive connection without a new request is closed after this, as is a handshake that does not finish.
constexpr auto kIdleTimeout = std::chrono::seconds(5);
/// A request or an answer that makes no progress for this long ends its connection.
constexpr auto kTransferTimeout = std::chrono::seconds(30);
/// What the system may hold of the answers to one connection that has not read them. Left to itself it grows to
/// megabytes for each, all of it memory of the machine's and time of ours spent filling it for a client that may never
/// read; this is still far more than loopback needs to go at full speed.
constexpr int kSendBufferSize = 256 * 1024;
/// The descriptors that the connections being served keep free to open their files with, when new ones would take
/// them. The table is never full, where every answer would fail.
constexpr std::int64_t kReservedDescriptors = 8;
/// How long the acceptor waits before it looks again when it cannot take a connection.
constexpr auto kAcceptPause = std::chrono::milliseconds(50);
/// How long, and for how many bytes, a refused connection is drained before it closes.
constexpr auto kLinger = std::chrono::seconds(2);
constexpr std::size_t kMaxLingerBytes = 1 << 20;
constexpr std::size_t kLingerReadSize = 1024;
/// What a 503 asks the client to wait, in seconds.
constexpr int kRetryAfter = 1;
constexpr unsigned kMaxThreads = 4;
constexpr long kTlsSessionsKept = 1024;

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
    case kUnauthorized:
      return "Unauthorized";
    case kForbidden:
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
    case kUnavailable:
      return "Service Unavailable";
    case kVersionNotSupported:
      return "HTTP Version Not Supported";
    default:
      return "Status";
  }
}

/// The status for a file that cannot be opened for that reason. Only a file that is not there is missing from what is
/// served; a lack of descriptors or memory passes, and the client is told to try again.
int StatusOfFailure(int error) {
  switch (error) {
    case ENOENT:
    case ENOTDIR:
    case EISDIR:
    case ENAMETOOLONG:
    case ELOOP:
      return kNotFound;
    case EACCES:
    case EPERM:
      return kForbidden;
    default:
      return LacksForNow(error) ? kUnavailable : kServerError;
  }
}

/// Whether this process has so few descriptors left that it should take no more connections for now.
bool FewDescriptorsLeft(int newest) {
  rlimit limit{};
  if (::getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return false;
  const auto room = static_cast<std::int64_t>(limit.rlim_cur) - kReservedDescriptors;
  // A new descriptor is the lowest that is free, so a low one shows that there is room without counting.
  if (newest < room - kReservedDescriptors) return false;
  std::int64_t open = 0;
  std::error_code error;
  for (std::filesystem::directory_iterator entry("/proc/self/fd", error), end; !error && entry != end;
       entry.increment(error)) {
    ++open;
  }
  return error || open >= room;
}

/// A regular file, open for reading, and what it is now; none, with the reason in `error`, when it cannot be. It throws
/// nothing: it runs where descriptors have run out, where the sanitizers cannot check what is thrown.
std::shared_ptr<const OpenFile> OpenRegularFile(const std::string& path, struct stat& status, int& error) {
  const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  error = errno;
  if (descriptor < 0) return nullptr;
  if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
    error = S_ISREG(status.st_mode) ? errno : EISDIR;
    ::close(descriptor);
    return nullptr;
  }
  return std::make_shared<const OpenFile>(descriptor, status.st_size);
}

/// What an answer's body is read from: the handler's bytes, or a file that was opened when the answer was made.
class Body {
 public:
  explicit Body(std::string bytes) : bytes_(std::move(bytes)) {}
  explicit Body(std::shared_ptr<const OpenFile> file) : file_(std::move(file)) {}

  std::uint64_t Size() const { return file_ ? file_->size : bytes_.size(); }
  bool IsFile() const { return file_ != nullptr; }
  bool Garbled() const { return garbled_; }

  /// Up to `count` bytes from `offset`, valid until the next call. For a file they are in `buffer`; empty when a file
  /// has been cut shorter since it was opened.
  std::string_view Read(std::uint64_t offset, std::size_t count, std::string& buffer) const {
    if (!IsFile()) return std::string_view(bytes_).substr(offset, count);
    buffer.resize(count);
    ssize_t got = 0;
    do {
      got = ::pread(file_->descriptor, buffer.data(), count, static_cast<off_t>(offset));
    } while (got < 0 && errno == EINTR);
    buffer.resize(std::max<ssize_t>(got, 0));
    if (garbled_) Garble(buffer);
    return buffer;
  }

  /// Makes every byte another one from now on: the handler's bytes at once, a file's as they are read.
  void Garble() {
    garbled_ = true;
    if (!IsFile()) Garble(bytes_);
  }

 private:
  static void Garble(std::string& bytes) {
    for (char& byte : bytes) ++byte;
  }

  std::string bytes_;
  std::shared_ptr<const OpenFile> file_;
  bool garbled_ = false;
};

/// An answer as it is to go out, once the request and the handler's response are no longer needed.
struct Outgoing {
  std::string head;
  /// None for a HEAD.
  std::optional<Body> body;
  std::uint64_t first = 0;
  std::uint64_t size = 0;
  bool chunked = false;
  bool keep_alive = false;
};

/// A count of things that a server holds at once, and one place among them for as long as it lives.
class Place {
 public:
  /// None when `count` has reached `most`.
  static std::optional<Place> In(std::atomic<int>& count, int most) {
    int now = count.load();
    do {
      if (now >= most) return std::nullopt;
    } while (!count.compare_exchange_weak(now, now + 1));
    return Place(count);
  }

  Place(Place&& other) noexcept : count_(std::exchange(other.count_, nullptr)) {}
  Place& operator=(Place&& other) noexcept {
    std::swap(count_, other.count_);
    return *this;
  }
  Place(const Place&) = delete;
  Place& operator=(const Place&) = delete;
  ~Place() {
    if (count_) --*count_;
  }

 private:
  explicit Place(std::atomic<int>& count) : count_(&count) {}

  std::atomic<int>* count_;
};

/// One connection: its stream, and a watchdog that closes it when it makes no progress. It lives on one thread.
template <class Stream>
struct Peer {
  Peer(Stream given, int port, ReadBudget& allowances, ReadBudget& budget, RequestReader::BodyLimit body_limit)
      : stream(std::move(given)),
        watchdog(stream.get_executor()),
        reader(port, allowances, budget, std::move(body_limit)) {}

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
  RequestReader reader;
};

}  // namespace

/// Each `co_await` below stands in a statement of its own: GCC 12 has been seen to miscompile one inside a condition.
class HttpServer::Listener {
 public:
  Listener(const std::optional<Certificate>& certificate, Log log)
      : scheme(certificate ? "https" : "http"), keeps_requests_(log == Log::Kept) {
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

  void Route(std::string prefix, Handler handler, std::size_t max_body) {
    const std::lock_guard lock(mutex_);
    routes_.insert_or_assign(std::move(prefix), Way{std::move(handler), max_body});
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
  /// A handler, and the largest body that it reads.
  struct Way {
    Handler handler;
    std::size_t max_body = 0;
  };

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
      // At the most, the connections that come wait in the queue until some have gone.
      std::optional<Place> place = Place::In(connections_, kMaxConnections);
      if (!place) {
        pause.expires_after(kAcceptPause);
        co_await pause.async_wait(asio::redirect_error(use_awaitable, error));
        continue;
      }
      Tcp::socket socket =
          co_await acceptor_->async_accept(*contexts_[next], asio::redirect_error(use_awaitable, error));
      if (error == asio::error::operation_aborted) break;
      if (error) {
        // Out of descriptors, most likely: try again once some connections have gone, instead of spinning.
        pause.expires_after(kAcceptPause);
        co_await pause.async_wait(asio::redirect_error(use_awaitable, error));
        continue;
      }
      // Near the limit, the connections that come wait in the queue, so that those being served still have
      // descriptors to open their files with.
      const int newest = socket.native_handle();
      while (acceptor_->is_open() && FewDescriptorsLeft(newest)) {
        pause.expires_after(kAcceptPause);
        co_await pause.async_wait(asio::redirect_error(use_awaitable, error));
      }
      next = (next + 1) % contexts_.size();
      socket.set_option(Tcp::no_delay(true), error);
      socket.set_option(asio::socket_base::send_buffer_size(kSendBufferSize), error);
      const int client_port = socket.remote_endpoint(error).port();
      const auto executor = socket.get_executor();
      const auto peer =
          std::make_shared<Peer<Tcp::socket>>(std::move(socket), client_port, allowances_, budget_, BodyLimits());
      if (tls_) {
        asio::co_spawn(executor, ServeEncrypted(peer, std::move(*place)), asio::detached);
      } else {
        asio::co_spawn(executor, Serve(peer, std::move(*place)), asio::detached);
      }
    }
  }

  /// Waits, without the state of an encrypted stream, until the client sends something and a place among the
  /// encrypted streams is free, and then serves it.
  awaitable<void> ServeEncrypted(std::shared_ptr<Peer<Tcp::socket>> waiting, Place connection) {
    using TlsStream = asio::ssl::stream<Tcp::socket>;
    Peer<Tcp::socket>::Watch(waiting);
    asio::error_code error;
    co_await waiting->stream.async_wait(Tcp::socket::wait_read, asio::redirect_error(use_awaitable, error));
    asio::steady_timer pause(waiting->stream.get_executor());
    std::optional<Place> encrypted;
    while (!error && !waiting->closed && !(encrypted = Place::In(tls_streams_, kMaxTlsStreams))) {
      pause.expires_after(kAcceptPause);
      co_await pause.async_wait(asio::redirect_error(use_awaitable, error));
    }
    // The watchdog closes a connection that waits beyond its idle time.
    if (error || waiting->closed) {
      waiting->Close();
      co_return;
    }
    // Its socket goes on into the encrypted stream, and its watchdog stops.
    waiting->closed = true;
    waiting->watchdog.cancel();
    const auto peer = std::make_shared<Peer<TlsStream>>(
        TlsStream(std::move(waiting->stream), *tls_), waiting->reader.ClientPort(), allowances_, budget_, BodyLimits());
    co_await Serve(peer, std::move(connection));
  }

  template <class Stream>
  awaitable<void> Serve(std::shared_ptr<Peer<Stream>> peer, [[maybe_unused]] Place connection) {
    Peer<Stream>::Watch(peer);
    try {
      if constexpr (!std::is_same_v<Stream, Tcp::socket>) {
        co_await peer->stream.async_handshake(asio::ssl::stream_base::server, use_awaitable);
      }
      co_await ServeRequests(*peer);
    } catch (const std::exception&) {
      // The client went, or was too slow; either ends only this connection.
    }
    peer->Close();
  }

  /// Reads the requests of the connection and answers each, until one of them or the client ends it.
  template <class Stream>
  awaitable<void> ServeRequests(Peer<Stream>& peer) {
    using enum ReadEvent::Kind;
    while (true) {
      ReadEvent event = peer.reader.Next();
      if (event.kind == End) co_return;
      if (event.kind == Refusal) {
        co_await Refuse(peer, event.status);
        co_return;
      }
      if (event.kind == Continue) {
        co_await Write(peer, fmt::format("HTTP/1.1 {} {}\r\n\r\n", kContinue, Reason(kContinue)));
        continue;
      }
      if (event.kind == NeedMore) {
        co_await ReadSome(peer);
        continue;
      }
      const Plan plan = Admit(event.request);
      if (plan.Is(Fault::Kind::Stall)) co_await AwaitClearing(peer, plan);
      // The request, which may be large, is gone before the answer starts to go out to a client that may be slow.
      const Outgoing outgoing = Prepare(std::move(event), plan);
      co_await Send(peer, outgoing, plan);
      if (!outgoing.keep_alive) co_return;
    }
  }

  /// Reads what has arrived into the reader, or tells it of the stream's end.
  template <class Stream>
  awaitable<void> ReadSome(Peer<Stream>& peer) {
    // A request that has begun may take its time, but not forever.
    const bool in_request = peer.reader.InRequest();
    peer.Allow(in_request ? kTransferTimeout : kIdleTimeout);
    asio::error_code error;
    if constexpr (std::is_same_v<Stream, Tcp::socket>) {
      // A connection holds no room for more than has come until more arrives: an idle one no buffer at all, and one
      // whose request comes slowly only what it has sent.
      co_await peer.stream.async_wait(Tcp::socket::wait_read, asio::redirect_error(use_awaitable, error));
    }
    const std::span<char> room = peer.reader.Room();
    // Refused for want of room.
    if (room.empty()) co_return;
    const std::size_t count = co_await peer.stream.async_read_some(asio::buffer(room.data(), room.size()),
                                                                   asio::redirect_error(use_awaitable, error));
    if (error && error != asio::error::eof && error != asio::ssl::error::stream_truncated) {
      throw std::system_error(error);
    }
    peer.reader.Received(error ? 0 : count);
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

  /// Answers with `status`, and then drops what the client still sends for a while: a connection closed with bytes
  /// unread is reset, and the reset can overtake the answer before the client has read it.
  template <class Stream>
  awaitable<void> Refuse(Peer<Stream>& peer, int status) {
    const std::string retry = status == kUnavailable ? fmt::format("Retry-After: {}\r\n", kRetryAfter) : "";
    co_await Write(peer, fmt::format("HTTP/1.1 {} {}\r\n{}Content-Length: 0\r\nConnection: close\r\n\r\n", status,
                                     Reason(status), retry));
    Tcp::socket* socket = nullptr;
    if constexpr (std::is_same_v<Stream, Tcp::socket>) {
      socket = &peer.stream;
    } else {
      socket = &peer.stream.next_layer();
    }
    asio::error_code error;
    socket->shutdown(Tcp::socket::shutdown_send, error);
    peer.Allow(kLinger);
    std::array<char, kLingerReadSize> dropped{};
    std::size_t total = 0;
    while (!error && total < kMaxLingerBytes) {
      total += co_await socket->async_read_some(asio::buffer(dropped), asio::redirect_error(use_awaitable, error));
    }
  }

  /// The largest body of a request to the route that the longest prefix picks; a path with no route takes none.
  RequestReader::BodyLimit BodyLimits() {
    return [this](const Request& request) {
      const std::lock_guard lock(mutex_);
      const Way* way = FindWay(request.path);
      return way ? way->max_body : 0;
    };
  }

  /// Under the lock.
  const Way* FindWay(const std::string& path) const {
    const Way* found = nullptr;
    // Of two prefixes that both fit, the longer sorts later.
    for (const auto& [prefix, way] : routes_) {
      if (path.starts_with(prefix)) found = &way;
    }
    return found;
  }

  Plan Admit(const Request& request) {
    const std::lock_guard lock(mutex_);
    if (keeps_requests_) Keep(request);
    Plan plan{.handler = [](const Request&) { return Response{.status = kNotFound}; }, .clearings = clearings_};
    if (request.method != "GET" && request.method != "HEAD" && request.method != "POST") {
      plan.handler = [](const Request&) {
        return Response{.status = kMethodNotAllowed, .headers = {{"Allow", "GET, HEAD, POST"}}};
      };
    } else if (const Way* way = FindWay(request.path)) {
      plan.handler = way->handler;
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
    requests_.push_back(request);
    kept_bytes_ += MemoryOf(requests_.back());
    while (requests_.size() > kMaxKeptRequests || (requests_.size() > 1 && kept_bytes_ > kMaxKeptBytes)) {
      kept_bytes_ -= MemoryOf(requests_.front());
      requests_.pop_front();
    }
  }

  /// Runs the handler, and makes what it gives into an answer as the request and the plan ask.
  Outgoing Prepare(ReadEvent event, const Plan& plan) {
    using enum Fault::Kind;
    const Request& request = event.request;
    Response response;
    try {
      response = plan.Is(ErrorStatus) ? Response{.status = plan.fault->status} : plan.handler(request);
    } catch (const std::exception&) {
      response = {.status = kServerError};
    }
    std::optional<Body> body;
    struct stat file_status {};
    if (response.file.empty()) {
      body.emplace(std::move(response.body));
    } else if (int error = 0;
               std::shared_ptr<const OpenFile> file = OpenRegularFile(response.file, file_status, error)) {
      body.emplace(std::move(file));
    } else {
      // Gone since the handler looked, as in a republish; or there is nothing to open it with now.
      const int status = StatusOfFailure(error);
      response = status == kUnavailable ? Unavailable() : Response{.status = status};
      body.emplace(std::string());
    }
    if (plan.Is(WrongBody)) body->Garble();

    // The library's own framing is chosen here: the handler may only ask for chunks, which HTTP/1.0 does not read.
    const bool wants_chunks = response.headers.erase("Transfer-Encoding") > 0;
    Outgoing outgoing{.chunked = wants_chunks && event.reads_chunks,
                      .keep_alive = event.keep_alive && (!wants_chunks || event.reads_chunks)};
    // Set for a 206 only; any other answer sends its whole body.
    std::optional<Span> range;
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
                 host::Contains(request.Header("Accept-Encoding"), "gzip")) {
        std::string buffer;
        if (!body->IsFile() && GzipPays(body->Read(0, kGzipSampleSize, buffer))) {
          body.emplace(host::Gzip(body->Read(0, body->Size(), buffer)));
          response.headers["Content-Encoding"] = "gzip";
        } else if (body->IsFile() && !body->Garbled()) {
          // A file is compressed once for each of its versions, and goes as it is until then.
          if (std::shared_ptr<const OpenFile> copy = copies_.Find(response.file, file_status)) {
            body.emplace(std::move(copy));
            response.headers["Content-Encoding"] = "gzip";
          }
        }
      }
    }
    outgoing.first = range ? range->first : 0;
    outgoing.size = range ? range->last - range->first + 1 : body->Size();

    std::string& head = outgoing.head;
    head = fmt::format("HTTP/1.1 {} {}\r\n", response.status, Reason(response.status));
    if (!response.headers.contains("Content-Type")) response.headers["Content-Type"] = kContentType;
    for (const auto& [name, value] : response.headers) head += fmt::format("{}: {}\r\n", name, value);
    if (outgoing.chunked) {
      head += "Transfer-Encoding: chunked\r\n";
    } else if (!wants_chunks) {
      head += fmt::format("Content-Length: {}\r\n", outgoing.size);
    }
    // Otherwise the body ends with the connection.
    head += outgoing.keep_alive ? "Connection: keep-alive\r\n\r\n" : "Connection: close\r\n\r\n";
    // The head that a GET would have, and no body, which the client is not reading.
    if (request.method != "HEAD") outgoing.body = std::move(body);
    return outgoing;
  }

  template <class Stream>
  awaitable<void> Send(Peer<Stream>& peer, const Outgoing& outgoing, const Plan& plan) {
    if (!outgoing.body) {
      co_await Write(peer, outgoing.head);
      co_return;
    }
    const Body& body = *outgoing.body;
    std::string buffer;
    if (outgoing.chunked || plan.SendsHalf()) {
      co_await Write(peer, outgoing.head);
      co_await SendBody(peer, body, outgoing.first, outgoing.size, outgoing.chunked, plan, buffer);
      co_return;
    }
    // Most answers are small, and go out whole with their head; a large one's first block goes with it.
    const std::size_t count = std::min<std::uint64_t>(kBlockSize, outgoing.size);
    const std::string_view start = body.Read(outgoing.first, count, buffer);
    if (start.size() < count) throw std::runtime_error("the file was cut short");
    co_await Write(peer, outgoing.head, start);
    co_await SendBody(peer, body, outgoing.first + count, outgoing.size - count, false, plan, buffer);
  }

  /// Sends `size` bytes of the body from `first`, with the halves that a fault asks for, reading a file into `buffer`.
  template <class Stream>
  awaitable<void> SendBody(Peer<Stream>& peer, const Body& body, std::uint64_t first, std::uint64_t size, bool chunked,
                           const Plan& plan, std::string& buffer) {
    std::optional<std::uint64_t> halfway;
    if (plan.SendsHalf() && size > 0) halfway = size / 2;

    std::uint64_t sent = 0;
    while (sent < size) {
      if (halfway == sent) {
        if (plan.Is(Fault::Kind::CutBody)) throw std::runtime_error("cut by a fault");
        co_await AwaitClearing(peer, plan);
        halfway.reset();
      }
      std::size_t count = std::min<std::uint64_t>(kBlockSize, size - sent);
      if (halfway) count = std::min<std::uint64_t>(count, *halfway - sent);
      const std::string_view piece = body.Read(first + sent, count, buffer);
      // The file was cut shorter since it was opened: the length that was announced can no longer be kept to.
      if (piece.empty()) throw std::runtime_error("the file was cut short");
      sent += piece.size();
      co_await SendPiece(peer, piece, chunked);
    }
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
  const bool keeps_requests_;
  ReadBudget allowances_{kMaxAllowanceBytes};
  ReadBudget budget_{kMaxUnfinishedBytes};
  std::atomic<int> connections_ = 0;
  std::atomic<int> tls_streams_ = 0;
  GzipCopies copies_;
  std::vector<std::unique_ptr<asio::io_context>> contexts_;
  std::vector<asio::executor_work_guard<asio::io_context::executor_type>> guards_;
  std::optional<Tcp::acceptor> acceptor_;
  std::vector<std::thread> threads_;

  std::mutex mutex_;
  std::map<std::string, Way> routes_;
  std::vector<Fault> faults_;
  int clearings_ = 0;
  std::vector<asio::steady_timer*> stalled_;
  std::deque<Request> requests_;
  std::size_t kept_bytes_ = 0;
};

HttpServer::HttpServer(const std::optional<Certificate>& certificate, Log log)
    : listener_(std::make_unique<Listener>(certificate, log)) {}

HttpServer::~HttpServer() = default;

int HttpServer::Port() const { return listener_->port; }
std::string HttpServer::Host() const { return fmt::format("127.0.0.1:{}", Port()); }
std::string HttpServer::Url() const { return fmt::format("{}://{}/", listener_->scheme, Host()); }

void HttpServer::Route(std::string prefix, Handler handler, std::size_t max_body) {
  listener_->Route(std::move(prefix), std::move(handler), max_body);
}
void HttpServer::Inject(Fault fault) { listener_->Inject(std::move(fault)); }
void HttpServer::ClearFaults() { listener_->ClearFaults(); }
std::vector<Request> HttpServer::TakeRequests() { return listener_->TakeRequests(); }

bool LacksForNow(int error) {
  return error == EMFILE || error == ENFILE || error == ENOMEM || error == ENOBUFS || error == EAGAIN || error == EINTR;
}

Response Unavailable(std::string body) {
  return {.status = kUnavailable, .body = std::move(body), .headers = {{"Retry-After", std::to_string(kRetryAfter)}}};
}

HttpServer::Handler ServeFolder(std::string folder) {
  return [folder = std::move(folder)](const Request& request) -> Response {
    const std::string relative =
        request.path.substr(std::min(request.path.find_first_not_of('/'), request.path.size()));
    // Whether the file is there is seen when it is opened, where a lack of descriptors is told from it.
    if (!host::StaysInside(relative)) return {.status = kNotFound};
    return {.file = folder + "/" + relative};
  };
}

}  // namespace services
