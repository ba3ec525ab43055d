#pragma once

#include <memory>

namespace services {

/// Stands in for the game server: a TCP server on a free loopback port that sends back whatever it receives. It listens
/// from its construction to its destruction, needs no world, and any thread may call it.
class EchoServer {
 public:
  EchoServer();
  ~EchoServer();

  int Port() const;

  /// Closes every connection that it has accepted, and goes on listening.
  void HangUp();

 private:
  class Listener;

  const std::unique_ptr<Listener> listener_;
};

}  // namespace services
