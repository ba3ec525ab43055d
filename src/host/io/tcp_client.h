#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace host {

/// The hook through which every byte of a `TcpClient` passes. It hands bytes on by calling `next`, at once or later and
/// on any thread; `next` stays valid after the client is gone.
class TcpPackage {
 public:
  using Continuation = std::function<void(const std::string&)>;

  virtual ~TcpPackage() = default;

  /// What was received, on the I/O thread.
  virtual void Unpack(std::string bytes, const Continuation& next) = 0;
  /// What is to be sent, on the thread that sends.
  virtual void Pack(std::string bytes, const Continuation& next) = 0;
};

/// An asynchronous TCP connection. One thread owns and calls it; one I/O thread serves all connections. Destroying it
/// closes the socket without raising anything, and drops what the network has not taken yet.
class TcpClient {
 public:
  /// What each socket's send and receive buffers are set to before it connects, and the most that one receive takes.
  static constexpr int kBufferSize = 65536;

  /// All must be set. The first four run on the calling thread or the I/O thread, and must not call the client.
  struct Events {
    std::function<void()> connecting;
    std::function<void()> connected;
    std::function<void()> connect_failed;
    /// The peer closed, or a send or a receive failed.
    std::function<void()> disconnected;
    /// Runs wherever the hook's `Unpack` hands the bytes on.
    TcpPackage::Continuation received;
  };

  TcpClient(std::shared_ptr<TcpPackage> package, Events events);
  TcpClient(const TcpClient&) = delete;
  TcpClient& operator=(const TcpClient&) = delete;
  ~TcpClient();

  /// Silently closes any earlier socket. Throws `std::invalid_argument` for a text that is no IPv4 or IPv6 address, and
  /// for a port out of range.
  void Connect(const std::string& ip, int port);
  /// Blocks for the lookup, and connects to the first address.
  void ConnectDomain(const std::string& domain, int port);

  /// Never blocks. While connecting, the bytes wait for the connection; without one, the send fails.
  void Send(std::string bytes);

  // These throw `std::logic_error` before the first connect. The time-outs are the socket's own options, which bound
  // blocking calls only: silence alone never ends a connection.
  void SetSendTimeout(int milliseconds);
  void SetReceiveTimeout(int milliseconds);
  void SetSendBufferSize(int bytes);
  void SetReceiveBufferSize(int bytes);

 private:
  class Link;
  class Reactor;

  Link& NewLink();
  Link& CurrentLink() const;

  const std::shared_ptr<TcpPackage> package_;
  const Events events_;
  /// Keeps the sockets' context alive for a client that outlasts the world.
  std::shared_ptr<void> context_;
  std::shared_ptr<Link> link_;
};

}  // namespace host
