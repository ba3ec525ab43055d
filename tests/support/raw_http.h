#pragma once

#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace test {

/// An HTTP answer as it arrived.
struct Answer {
  std::string Header(const std::string& name) const {
    const auto found = headers.find(name);
    return found == headers.end() ? "" : found->second;
  }

  int status = 0;
  /// The names are in lower case.
  std::map<std::string, std::string> headers;
  /// Without the chunks' framing.
  std::string body;
};

/// The first answer in those bytes, with all that follows its head as its body unless it is chunked; a status of 0
/// when they hold no whole head.
Answer Parse(const std::string& received);

/// A loopback connection that speaks HTTP by hand, as a client that misbehaves would. It is closed with this object.
/// One thread at a time may use it.
class Connection {
 public:
  /// Throws `std::system_error` when it cannot connect.
  explicit Connection(int port);
  Connection(Connection&& other) noexcept;
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;
  ~Connection();

  /// All of the bytes, or those that the server takes before it hangs up.
  void Send(std::string_view bytes) const;
  /// What the socket takes now, without waiting: the bytes that are left to send, none once the server has hung up.
  std::string_view SendSome(std::string_view bytes) const;

  /// Everything until the server hangs up.
  std::string ReadAll() const;
  /// The next answer, once it has arrived whole by its own framing or the server has hung up after its head; none
  /// when it has not by then. What arrives after it is kept for the next call.
  std::optional<Answer> AwaitAnswer(std::chrono::steady_clock::duration limit);
  /// Whether the server has hung up, seen within that time; what it sends meanwhile is kept for `AwaitAnswer`.
  bool AwaitHangUp(std::chrono::steady_clock::duration limit);

  int Descriptor() const { return socket_; }

 private:
  /// False when nothing came by the deadline, or the server has hung up.
  bool Receive(std::chrono::steady_clock::time_point deadline);

  int socket_;
  std::string received_;
  bool hung_up_ = false;
};

/// Raises this process's soft limit of descriptors to its hard one, as a client that opens thousands of connections
/// must.
void AllowManyConnections();

/// Connections to that port, opened one after another.
std::vector<Connection> Connect(int port, int count);

/// Sends each connection the bytes of its request, as fast as the server reads them: until all are sent, each
/// connection has been hung up on, or the server has taken nothing for `stall`. The views must live until then.
void SendAsTaken(std::vector<Connection>& connections, std::vector<std::string_view> requests,
                 std::chrono::steady_clock::duration stall);

}  // namespace test
