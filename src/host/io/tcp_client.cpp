/*
 * Connects, sends and receives over TCP with non-blocking sockets, whose completions run on one
 * shared I/O thread. The client makes a new link for each connect and closes the one before. A
 * link's state, under its lock, decides whether a completion or a send still counts. Outgoing
 * bytes go through the package's hook, then to the socket or into a queue that is flushed when the
 * socket can take more; received bytes go through the hook to the event.
 */
#include "host/io/tcp_client.h"

#include <array>
#include <mutex>
#include <thread>

#include <asio/executor_work_guard.hpp>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/socket_base.hpp>
#include <sys/socket.h>

#include "host/base/log.h"
#include "host/base/world.h"

namespace host {
namespace {

using Tcp = asio::ip::tcp;

// The range is checked before the cast, which would otherwise wrap: 65536 would become port 0.
std::uint16_t CheckedPort(int port) {
  if (!std::in_range<std::uint16_t>(port)) throw std::invalid_argument(fmt::format("no such port: {}", port));
  return static_cast<std::uint16_t>(port);
}

/// The system's options take 0 for "never", where callers may also say -1.
timeval TimeoutOption(int milliseconds) {
  if (milliseconds < -1) throw std::invalid_argument("a time-out cannot be negative");
  // Both -1 and 0 become 0. As an example, 1500 gives 1 second and 500000 microseconds.
  const int wait = std::max(milliseconds, 0);
  return {.tv_sec = wait / 1000, .tv_usec = wait % 1000 * 1000};
}

int SizeOption(int bytes) {
  if (bytes < 0) throw std::invalid_argument("a buffer size cannot be negative");
  return bytes;
}

}  // namespace

/// The I/O thread.
class TcpClient::Reactor {
 public:
  // Shared, so that a client can keep the context beyond the reactor. It is declared before the
  // thread, which uses it from its first moment.
  const std::shared_ptr<asio::io_context> context = std::make_shared<asio::io_context>();

  void Shutdown() {
    context->stop();
    thread_.join();
  }

 private:
  void Run() {
    // Without this guard the run would return as soon as no operation was pending, and later
    // connects would find no thread.
    const auto keep_running = asio::make_work_guard(*context);
    // Goes round again when a handler has thrown, so that one failing callback does not end the
    // I/O of all connections. A stopped context makes the run return normally, which ends the
    // loop.
    while (!LogExceptions([this] { context->run(); })) {
    }
  }

  std::thread thread_{&Reactor::Run, this};
};

/// One socket, from its connect to its close. Its lock is held while an event is raised, so none follows `Close`.
class TcpClient::Link : public std::enable_shared_from_this<Link> {
 public:
  Link(asio::io_context& context, std::shared_ptr<TcpPackage> package, Events events)
      : socket_(context), package_(std::move(package)), events_(std::move(events)) {}

  void Connect(const Tcp::endpoint& peer) {
    const std::lock_guard lock(mutex_);
    events_.connecting();
    asio::error_code error;
    socket_.open(peer.protocol(), error);
    // Before the connect, so that the receive buffer's size is part of what the handshake offers.
    if (!error) socket_.set_option(asio::socket_base::send_buffer_size(kBufferSize), error);
    if (!error) socket_.set_option(asio::socket_base::receive_buffer_size(kBufferSize), error);
    // Reads and writes happen under the lock, on the caller's thread too, so they must report that
    // they would block instead of waiting.
    if (!error) socket_.non_blocking(true, error);
    if (error) return End(events_.connect_failed);
    state_ = State::Connecting;
    socket_.async_connect(peer, Resuming(&Link::OnConnect));
  }

  void Send(std::string_view bytes) {
    const std::lock_guard lock(mutex_);
    if (state_ == State::Ended) return events_.disconnected();
    if (state_ == State::Closed) return;
    // Bytes that arrive behind others only join the queue. This keeps their order, and keeps a
    // second wait for writing from being started while one is pending.
    const bool waiting = state_ == State::Connecting || !unsent_.empty();
    unsent_ += bytes;
    // An empty error code means that nothing has failed yet. A write that fails here raises the
    // event on the sending thread.
    if (!waiting) Flush({});
  }

  template <class T>
  void SetOption(int name, const T& value) {
    const std::lock_guard lock(mutex_);
    if (::setsockopt(socket_.native_handle(), SOL_SOCKET, name, &value, sizeof value) != 0) {
      throw std::system_error(errno, std::generic_category(), "cannot set the socket's option");
    }
  }

  void Close() {
    const std::lock_guard lock(mutex_);
    // Set before the close cancels the pending waits, whose handlers then find the link over and
    // do nothing.
    state_ = State::Closed;
    asio::error_code ignored;
    socket_.shutdown(Tcp::socket::shutdown_both, ignored);
    socket_.close(ignored);
  }

 private:
  enum class State { Connecting, Connected, Ended, Closed };
  using Step = void (Link::*)(asio::error_code);

  /// A completion handler that takes the step under the lock, unless the link is over by then.
  std::function<void(asio::error_code)> Resuming(Step step) {
    // The handler shares ownership of the link, so the socket and buffer outlive the client until
    // the handler has run or been dropped.
    return [self = shared_from_this(), step](asio::error_code error) {
      const std::lock_guard lock(self->mutex_);
      if (self->state_ == State::Connecting || self->state_ == State::Connected) (*self.*step)(error);
    };
  }

  void OnConnect(asio::error_code error) {
    if (error) return End(events_.connect_failed);
    state_ = State::Connected;
    events_.connected();
    socket_.async_wait(Tcp::socket::wait_read, Resuming(&Link::Receive));
    // Sends what was queued while the connection was being made.
    Flush({});
  }

  void Receive(asio::error_code error) {
    // The wait has only said that the socket is readable. The read may still find nothing, which
    // leads to another wait, and the peer's orderly close comes back as an error.
    const std::size_t count = error ? 0 : socket_.read_some(asio::buffer(buffer_), error);
    if (error && error != asio::error::would_block) return End(events_.disconnected);
    // The bytes are copied out, since the next receive overwrites the buffer while the hook may
    // hold on to them.
    if (count > 0) package_->Unpack(std::string(buffer_.data(), count), events_.received);
    socket_.async_wait(Tcp::socket::wait_read, Resuming(&Link::Receive));
  }

  /// Writes on the spot what the system takes, so that a message sent just before a close still leaves.
  void Flush(asio::error_code error) {
    while (!error && !unsent_.empty()) unsent_.erase(0, socket_.write_some(asio::buffer(unsent_), error));
    if (error == asio::error::would_block) {
      socket_.async_wait(Tcp::socket::wait_write, Resuming(&Link::Flush));
    } else if (error) {
      End(events_.disconnected);
    }
  }

  /// The socket stays open, so that its options can still be set.
  void End(const std::function<void()>& event) {
    // The shutdown below can wake a wait that is still pending. With this state its handler does
    // nothing, so one failure is not reported twice.
    state_ = State::Ended;
    unsent_.clear();
    asio::error_code ignored;
    socket_.shutdown(Tcp::socket::shutdown_both, ignored);
    event();
  }

  std::mutex mutex_;
  Tcp::socket socket_;
  const std::shared_ptr<TcpPackage> package_;
  const Events events_;
  // Holds until the connect has begun, and again after a failure. A send in this state raises the
  // disconnect event.
  State state_ = State::Ended;
  std::string unsent_;
  std::array<char, kBufferSize> buffer_;
};

TcpClient::TcpClient(std::shared_ptr<TcpPackage> package, Events events)
    : package_(std::move(package)), events_(std::move(events)) {}

TcpClient::~TcpClient() {
  // Pending handlers may still own the link, so letting go of it would not be enough to close the
  // socket.
  if (link_) link_->Close();
}

void TcpClient::Connect(const std::string& ip, int port) {
  asio::error_code error;
  // The address and the port are both checked before a link is made, so a bad argument leaves the
  // earlier connection as it was.
  const Tcp::endpoint peer(asio::ip::make_address(ip, error), CheckedPort(port));
  if (error) throw std::invalid_argument(fmt::format("\"{}\" is no IP address", ip));
  NewLink().Connect(peer);
}

void TcpClient::ConnectDomain(const std::string& domain, int port) {
  const std::string service = std::to_string(CheckedPort(port));
  // The resolver would take no name for this machine's own.
  if (domain.empty()) return events_.connect_failed();
  asio::error_code error;
  Tcp::resolver resolver(*World::Get<Reactor>().context);
  // The service is already a number in text, so the flag keeps it from being looked up by name.
  const auto found = resolver.resolve(domain, service, Tcp::resolver::numeric_service, error);
  if (error || found.empty()) return events_.connect_failed();
  NewLink().Connect(*found.begin());
}

void TcpClient::Send(std::string bytes) {
  if (!link_) return events_.disconnected();
  // The hook may hand the bytes on late. They stay bound to the link that was current at the send,
  // so they cannot slip into a later connection; if that link is closed or gone, they are dropped.
  package_->Pack(std::move(bytes), [link = std::weak_ptr(link_)](const std::string& packed) {
    if (const auto alive = link.lock()) alive->Send(packed);
  });
}

void TcpClient::SetSendTimeout(int milliseconds) { CurrentLink().SetOption(SO_SNDTIMEO, TimeoutOption(milliseconds)); }

void TcpClient::SetReceiveTimeout(int milliseconds) {
  CurrentLink().SetOption(SO_RCVTIMEO, TimeoutOption(milliseconds));
}

void TcpClient::SetSendBufferSize(int bytes) { CurrentLink().SetOption(SO_SNDBUF, SizeOption(bytes)); }
void TcpClient::SetReceiveBufferSize(int bytes) { CurrentLink().SetOption(SO_RCVBUF, SizeOption(bytes)); }

TcpClient::Link& TcpClient::NewLink() {
  if (link_) link_->Close();
  const std::shared_ptr<asio::io_context>& context = World::Get<Reactor>().context;
  link_ = std::make_shared<Link>(*context, package_, events_);
  // Replaced after the link, so that an earlier link is let go of while its own context is still
  // held.
  context_ = context;
  return *link_;
}

TcpClient::Link& TcpClient::CurrentLink() const {
  if (!link_) throw std::logic_error("there is no socket before the first connect");
  return *link_;
}

}  // namespace host
