#include "services/http_server.h"

#include <condition_variable>
#include <deque>
#include <future>
#include <list>
#include <mutex>
#include <thread>
#include <utility>

#include <fmt/core.h>
#include <httplib.h>

#include "host/base/files.h"
#include "host/base/text.h"
#include "host/io/gzip.h"
#include "services/socket_table.h"

namespace services {
namespace {

constexpr const char* kLoopback = "127.0.0.1";
/// A type that the library never compresses of its own accord.
constexpr const char* kContentType = "application/octet-stream";
constexpr std::size_t kMaxKeptRequests = 10000;
constexpr int kOk = 200;
constexpr int kPartialContent = 206;
constexpr int kNotFound = 404;
constexpr int kRangeNotSatisfiable = 416;

/// With the library's fixed pool, a few idle kept-alive connections would starve all others.
class ThreadPerConnection final : public httplib::TaskQueue {
 public:
  void enqueue(std::function<void()> serve) override {
    connections_.remove_if(
        [](const auto& c) { return c.wait_for(std::chrono::seconds(0)) == std::future_status::ready; });
    connections_.push_back(std::async(std::launch::async, std::move(serve)));
  }
  void shutdown() override { connections_.clear(); }

 private:
  std::list<std::future<void>> connections_;
};

/// Hangs up on the clients of a port. The library does not hand out their sockets, and would stop only once each idle
/// one had timed out. It leaves every other descriptor of the process alone: a client in this process may close one
/// at any moment, as the name resolver of a download does when it outlives its request.
void HangUpOnClients(int port) {
  for (const int descriptor : TcpSocketDescriptors(port, PortEnd::Local)) {
    // A copy, which stays the same socket whatever the server's threads close meanwhile. The number may have been
    // given to another descriptor since, and so the port is checked again on the copy.
    const int socket = ::dup(descriptor);
    sockaddr_in address{};
    socklen_t size = sizeof address;
    const bool named = ::getsockname(socket, reinterpret_cast<sockaddr*>(&address), &size) == 0;
    if (named && address.sin_family == AF_INET && ntohs(address.sin_port) == port) ::shutdown(socket, SHUT_RDWR);
    ::close(socket);
  }
}

std::unique_ptr<httplib::Server> NewServer(const std::optional<Certificate>& certificate) {
  if (!certificate) return std::make_unique<httplib::Server>();
  return std::make_unique<httplib::SSLServer>(certificate->certificate_file.c_str(), certificate->key_file.c_str());
}

Request Translate(const httplib::Request& raw) {
  const std::size_t mark = raw.target.find('?');
  Request request{.method = raw.method,
                  .path = raw.path,
                  .query = mark == std::string::npos ? "" : raw.target.substr(mark + 1),
                  .body = raw.body,
                  .client_port = raw.remote_port};
  for (const auto& [name, value] : raw.headers) request.headers[host::ToLower(name)] = value;
  return request;
}

/// A bound that the request leaves out is -1; without a first, the last counts the bytes at the end.
void ApplyRange(httplib::Range range, Response& response) {
  const ssize_t size = std::ssize(response.body);
  const ssize_t first = range.first >= 0 ? range.first : std::max<ssize_t>(size - range.second, 0);
  const ssize_t last = range.first >= 0 && range.second >= 0 ? std::min(range.second, size - 1) : size - 1;
  if (first > last) {
    response = {.status = kRangeNotSatisfiable, .headers = {{"Content-Range", fmt::format("bytes */{}", size)}}};
    return;
  }
  response.status = kPartialContent;
  response.body = response.body.substr(first, last - first + 1);
  response.headers["Content-Range"] = fmt::format("bytes {}-{}/{}", first, last, size);
}

void Encode(const Request& request, const httplib::Ranges& ranges, Response& response) {
  if (response.status != kOk) return;
  if (ranges.size() == 1) {
    ApplyRange(ranges.front(), response);
  } else if (!response.headers.contains("Content-Encoding") &&
             host::Contains(request.Header("Accept-Encoding"), "gzip")) {
    response.body = host::Gzip(response.body);
    response.headers["Content-Encoding"] = "gzip";
  }
}

}  // namespace

class HttpServer::Listener {
 public:
  explicit Listener(const std::optional<Certificate>& certificate)
      : scheme(certificate ? "https" : "http"), server_(NewServer(certificate)) {
    const auto answer = [this](const httplib::Request& raw, httplib::Response& out) { Answer(raw, out); };
    server_->Get(".*", answer).Post(".*", answer);
    server_->new_task_queue = [] { return new ThreadPerConnection; };
    server_->set_tcp_nodelay(true).set_keep_alive_max_count(std::numeric_limits<int>::max());
    Listen();
  }

  ~Listener() {
    server_->stop();
    ClearFaults();
    // Again and again, for a connection that was being accepted just as the server stopped.
    do {
      HangUpOnClients(port);
    } while (listening_.wait_for(std::chrono::milliseconds(50)) != std::future_status::ready);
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
    cleared_.notify_all();
  }

  std::vector<Request> TakeRequests() {
    const std::lock_guard lock(mutex_);
    const std::deque<Request> taken = std::exchange(requests_, {});
    return {taken.begin(), taken.end()};
  }

  const std::string scheme;
  int port = 0;

 private:
  /// How one request is to be treated.
  struct Plan {
    bool Is(Fault::Kind kind) const { return fault && fault->kind == kind; }

    Handler handler;
    std::optional<Fault> fault;
    int clearings = 0;
  };

  void Listen() {
    int listening_socket = -1;
    server_->set_socket_options([&](int socket) { listening_socket = socket; });
    port = server_->is_valid() ? server_->bind_to_any_port(kLoopback) : -1;
    if (port < 0) throw std::runtime_error("cannot listen for " + scheme + " on loopback");
    // The library's backlog is too short for a batch of downloads that all connect at once.
    ::listen(listening_socket, SOMAXCONN);
    listening_ = std::async(std::launch::async, [this] { server_->listen_after_bind(); });
    // A stop that came before this would be lost.
    while (!server_->is_running()) std::this_thread::yield();
  }

  Plan Admit(const Request& request) {
    const std::lock_guard lock(mutex_);
    if (requests_.size() == kMaxKeptRequests) requests_.pop_front();
    requests_.push_back(request);

    Plan plan{.handler = [](const Request&) { return Response{.status = kNotFound}; }, .clearings = clearings_};
    // Of two prefixes that both fit, the longer sorts later.
    for (const auto& [prefix, handler] : routes_) {
      if (request.path.starts_with(prefix)) plan.handler = handler;
    }
    const auto fault = std::ranges::find_if(
        faults_, [&](const Fault& f) { return f.times > 0 && host::Contains(request.path, f.path_part); });
    if (fault != faults_.end()) {
      --fault->times;
      plan.fault = *fault;
    }
    return plan;
  }

  void Answer(const httplib::Request& raw, httplib::Response& out) {
    using enum Fault::Kind;
    // Taken away from the library, which would apply them a second time, and to error pages too.
    httplib::Ranges ranges = std::exchange(const_cast<httplib::Request&>(raw).ranges, {});
    const Request request = Translate(raw);
    const Plan plan = Admit(request);

    if (plan.Is(Stall)) AwaitClearing(plan);
    if (plan.Is(IgnoreRange)) ranges.clear();
    Response response = plan.Is(ErrorStatus) ? Response{.status = plan.fault->status} : plan.handler(request);
    if (plan.Is(WrongBody)) {
      for (char& byte : response.body) ++byte;
    }
    Encode(request, ranges, response);

    out.status = response.status;
    // The library adds this header itself, to the answers that it sends without a length.
    const bool chunked = response.headers.erase("Transfer-Encoding") > 0;
    for (const auto& [name, value] : response.headers) out.set_header(name, value);
    if ((plan.Is(CutBody) || plan.Is(StallInBody)) && !response.body.empty()) {
      SendInHalves(std::move(response.body), plan, out);
    } else if (chunked) {
      out.set_chunked_content_provider(kContentType, [body = response.body](std::size_t, httplib::DataSink& sink) {
        const bool sent = sink.write(body.data(), body.size());
        sink.done();
        return sent;
      });
    } else {
      out.set_content(response.body, kContentType);
    }
  }

  void SendInHalves(std::string body, const Plan& plan, httplib::Response& out) {
    const std::size_t size = body.size();
    out.set_content_provider(size, kContentType,
                             [this, plan, body = std::move(body)](std::size_t, std::size_t, httplib::DataSink& sink) {
                               const std::size_t half = body.size() / 2;
                               if (!sink.write(body.data(), half) || plan.Is(Fault::Kind::CutBody)) return false;
                               AwaitClearing(plan);
                               return sink.write(body.data() + half, body.size() - half);
                             });
  }

  void AwaitClearing(const Plan& plan) {
    std::unique_lock lock(mutex_);
    cleared_.wait(lock, [&] { return clearings_ != plan.clearings; });
  }

  const std::unique_ptr<httplib::Server> server_;
  std::mutex mutex_;
  std::condition_variable cleared_;
  std::map<std::string, Handler> routes_;
  std::vector<Fault> faults_;
  int clearings_ = 0;
  std::deque<Request> requests_;
  std::future<void> listening_;
};

std::string Request::Header(std::string_view name) const {
  const auto found = headers.find(host::ToLower(name));
  return found == headers.end() ? "" : found->second;
}

HttpServer::HttpServer(const std::optional<Certificate>& certificate) : listener_(NewListener(certificate)) {}

HttpServer::~HttpServer() = default;

std::unique_ptr<HttpServer::Listener> HttpServer::NewListener(const std::optional<Certificate>& certificate) {
  // The library makes some of its tables on first use, on whichever thread serves a request first, and the thread
  // checker, which the library is built without, cannot see how its other threads then share them. One exchange with
  // a server that has stopped again before any other starts makes them on a thread that every later one comes after.
  static std::once_flag tables_made;
  std::call_once(tables_made, [] {
    const Listener listener(std::nullopt);
    httplib::Client(kLoopback, listener.port).Get("/");
  });
  return std::make_unique<Listener>(certificate);
}

int HttpServer::Port() const { return listener_->port; }
std::string HttpServer::Host() const { return fmt::format("{}:{}", kLoopback, Port()); }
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
    return {.body = host::ReadFile(file)};
  };
}

}  // namespace services
