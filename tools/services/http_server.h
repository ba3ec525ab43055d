#pragma once

#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "services/certificate.h"
#include "services/request_reader.h"

namespace services {

struct Response {
  int status = 200;
  /// Ignored when there is a file.
  std::string body;
  std::map<std::string, std::string> headers;
  /// The body is this file's content, opened when the answer is sent and read as it goes out, so that a large one is
  /// never held. One that is not there by then gives status 404, one that cannot be read 403, and one that cannot be
  /// opened for want of descriptors or memory 503, with a "Retry-After".
  std::string file;
};

/// A way for a server to misbehave.
struct Fault {
  enum class Kind {
    /// Answers with `status`.
    ErrorStatus,
    /// Sends other bytes, of the right length.
    WrongBody,
    /// Announces the whole body, sends half of it and hangs up.
    CutBody,
    /// Is silent until the faults are cleared, and then answers.
    Stall,
    /// The same after half of the body.
    StallInBody,
    /// Sends the whole body although a range was asked for.
    IgnoreRange,
  };

  Kind kind;
  /// It strikes the requests whose path contains this.
  std::string path_part;
  int times = std::numeric_limits<int>::max();
  int status = 500;
};

/// An HTTP or HTTPS server on a free loopback port. It listens from its construction to its destruction, needs no
/// world, and any thread may call it. It applies ranges and gzip to the answers of status 200, as the request asks,
/// gzip only where it makes the body smaller, and leaves an answer that names its own encoding as it is. A file is
/// compressed once for each of its versions, off the connections' threads, and goes as it is until then.
///
/// A few threads serve every connection between them, each waiting for many at once, so that idle kept-alive
/// connections cost no thread and starve no other. A request's head and body are bounded, and so is what the
/// unfinished requests of all the connections hold together: beyond that, a request is refused with 503. A connection
/// that makes no progress for a while is closed.
class HttpServer {
 public:
  /// Runs on the server's threads, several at a time. What it throws becomes status 500. It holds up the other
  /// connections of its thread while it runs, and so should not wait for long.
  using Handler = std::function<Response(const Request&)>;

  /// Whether the server keeps the requests that arrive for `TakeRequests`.
  enum class Log { Kept, None };

  /// The largest body that a route takes unless it says otherwise.
  static constexpr std::size_t kMaxBody = 1 << 20;

  /// HTTPS when it is given a certificate. Throws `std::runtime_error` when it cannot listen.
  explicit HttpServer(const std::optional<Certificate>& certificate = std::nullopt, Log log = Log::Kept);
  ~HttpServer();

  int Port() const;
  /// "127.0.0.1:port".
  std::string Host() const;
  /// With the scheme, and a "/" at the end.
  std::string Url() const;

  /// Answers the GETs, HEADs and POSTs whose path begins with `prefix`; a HEAD gets the head that a GET would, without
  /// the body. The longest prefix wins; an equal one is replaced. A request with a body larger than `max_body` is
  /// refused with 413 before the body is read.
  void Route(std::string prefix, Handler handler, std::size_t max_body = kMaxBody);

  /// The first fault that fits a request strikes it.
  void Inject(Fault fault);
  /// Also ends the stalls.
  void ClearFaults();

  /// What has arrived since the last call, oldest first: none unless the log is kept. Only the latest ten thousand are
  /// kept, and only as many as 32 MB holds.
  std::vector<Request> TakeRequests();

 private:
  class Listener;

  static std::unique_ptr<Listener> NewListener(const std::optional<Certificate>& certificate);

  const std::unique_ptr<Listener> listener_;
};

/// Whether a file could not be opened or read for want of descriptors or memory, which passes: the answer is then 503
/// with a "Retry-After", which tells a client to try again, where any other would tell it that the file is missing or
/// the server broken.
bool LacksForNow(int error);

/// Status 503 with a "Retry-After".
Response Unavailable(std::string body = {});

/// Serves the files below `folder`, opening each anew for every request. The path is the decoded one; a path that
/// would leave the folder gives status 404.
HttpServer::Handler ServeFolder(std::string folder);

}  // namespace services
