/*
 * Sends each TCP client's bytes back to it, on a loopback port that the system picks. Accepting,
 * echoing and hanging up all run on the listener's one thread, so the connections need no lock.
 */
#include "services/echo_server.h"

#include <array>
#include <thread>
#include <vector>

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/post.hpp>
#include <asio/write.hpp>

namespace services {
namespace {

using Tcp = asio::ip::tcp;

constexpr std::size_t kBufferSize = 64 * 1024;

/// Lives for as long as an operation on it is pending.
struct Connection {
  Tcp::socket socket;
  std::array<char, kBufferSize> buffer;
};

// Reads and writes take turns because they share the buffer: 100,000 bytes need at least two
// rounds. An error drops the last reference, which closes the socket.
void Echo(const std::shared_ptr<Connection>& peer) {
  peer->socket.async_read_some(asio::buffer(peer->buffer), [peer](asio::error_code error, std::size_t count) {
    if (error) return;
    asio::async_write(peer->socket, asio::buffer(peer->buffer, count), [peer](asio::error_code failure, std::size_t) {
      if (!failure) Echo(peer);
    });
  });
}

}  // namespace

class EchoServer::Listener {
 public:
  Listener() {
    // Before the thread starts, since `run` returns at once when it has no work.
    Accept();
    thread_ = std::jthread([this] { context_.run(); });
  }
  ~Listener() { context_.stop(); }

  int Port() const { return port_; }

  // Returns before the sockets are closed; new clients are still accepted.
  void HangUp() {
    asio::post(context_, [this] {
      for (const auto& connection : connections_) {
        if (const auto peer = connection.lock()) peer->socket.close();
      }
    });
  }

 private:
  void Accept() {
    acceptor_.async_accept([this](asio::error_code error, Tcp::socket socket) {
      if (!error) {
        const auto peer = std::make_shared<Connection>(std::move(socket));
        std::erase_if(connections_, [](const auto& connection) { return connection.expired(); });
        connections_.push_back(peer);
        Echo(peer);
      }
      Accept();
    });
  }

  asio::io_context context_;
  Tcp::acceptor acceptor_{context_, {asio::ip::address_v4::loopback(), 0}};
  const int port_ = acceptor_.local_endpoint().port();
  std::vector<std::weak_ptr<Connection>> connections_;
  // Last, so it is destroyed and joined before the members that its handlers use.
  std::jthread thread_;
};

EchoServer::EchoServer() : listener_(std::make_unique<Listener>()) {}
EchoServer::~EchoServer() = default;

int EchoServer::Port() const { return listener_->Port(); }
void EchoServer::HangUp() { listener_->HangUp(); }

}  // namespace services
