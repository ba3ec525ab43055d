#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "support/client_process.h"
#include "support/raw_http.h"

namespace test {

/// A release summary that the services accept, for a published folder that needs no real indices.
inline constexpr const char* kStandInRelease =
    R"({"AssetIndexMd5": "F", "AssetIndexSize": "1", "LuaIndexMd5": "L", "LuaIndexSize": "2"})";

/// The real palemoor-services, from the moment that it listens to its destruction, which stops it as an interrupt
/// would, and what can be seen of it from outside.
class ServicesProgram {
 public:
  /// On that published folder and state folder, with `before` in front of its command line, as a wrapper that limits
  /// it. Throws `std::runtime_error` when it does not come to listen.
  ServicesProgram(const std::string& published, const std::string& state, const std::vector<std::string>& before = {});
  ServicesProgram(const ServicesProgram&) = delete;
  ServicesProgram& operator=(const ServicesProgram&) = delete;
  ~ServicesProgram();

  /// The port after that heading of what it printed: "content", "game server".
  int Port(std::string_view heading) const;
  /// A value of the client options that it wrote.
  std::string Option(std::string_view name) const;
  std::string CertificateFile() const { return state_ + "/certificate.pem"; }

  /// A size, such as "VmRSS:" or "VmHWM:", from its status.
  double Megabytes(std::string_view field) const;
  /// The processor time that all of its threads have taken so far.
  double ProcessorSeconds() const;
  /// How many sockets it has open: those it listens on, and its connections.
  std::size_t Sockets() const;
  /// How many descriptors it has open, of any kind.
  std::size_t Descriptors() const;
  /// The soft limit of its descriptors.
  std::size_t DescriptorLimit() const;

 private:
  const std::string state_;
  Process process_;
};

/// The bytes that have arrived for the listener on that loopback port and that it has not read yet, in all of its
/// connections.
std::size_t UnreadBytes(int port);

/// How many connections hold unfinished requests, and how large those are.
struct UnfinishedRequests {
  static constexpr std::size_t kBodySize = 1 << 20;
  static constexpr std::size_t kHeadSize = 60 * 1024;

  /// Each one byte short of a body of `kBodySize`.
  int bodies = 500;
  /// Each with a head of `kHeadSize` that does not end.
  int heads = 3000;
};

/// Connections to the port that each send an unfinished request, and then wait. Returns them once the services have
/// read all that arrived, or have read none of it for a second.
std::vector<Connection> HoldUnfinishedRequests(int port, const UnfinishedRequests& load);

}  // namespace test
