/*
 * Runs blocking HTTP requests on libcurl's multi interface, which lets another thread wake a
 * waiting request. `Stream` borrows a session, and a `Transfer` sets the options, pumps the
 * library until the request is done, and turns the outcome into a return or an exception. Data
 * arrives through `Receive`, which passes header lines and body to the handlers and stores what
 * they throw until `Conclude` throws it again. Sessions are shared through a list under a mutex,
 * but each serves one request at a time.
 */
#include "host/io/http_client.h"

#include <curl/curl.h>

#include "host/base/text.h"
#include "host/base/world.h"
#include "host/io/bounded_append.h"
#include "host/io/url.h"

namespace host {
namespace {

using Clock = std::chrono::steady_clock;
using Status = WebExceptionStatus;

// These may stand in a URL as they are. With "%" among them, a "%20" that the caller has already
// encoded does not turn into "%2520".
constexpr std::string_view kUrlPunctuation = ":/?#[]@!$&'()*+,;=%";
constexpr long kMaxRedirects = 50;
constexpr long kReceiveBufferSize = 256 * 1024;
/// The library may have timers of its own; it shortens a wait to meet them.
constexpr std::chrono::milliseconds kLongestWait = std::chrono::minutes(1);

// `CURLE_PARTIAL_FILE` is a body shorter than announced, so it counts as a closed connection. An
// abort by our own callbacks does not get here, because `Conclude` deals with it first.
Status StatusOf(CURLcode code) {
  switch (code) {
    case CURLE_COULDNT_RESOLVE_HOST:
      return Status::NameNotResolved;
    case CURLE_COULDNT_RESOLVE_PROXY:
      return Status::ProxyNotResolved;
    case CURLE_COULDNT_CONNECT:
      return Status::ConnectFailure;
    case CURLE_SEND_ERROR:
      return Status::SendFailure;
    case CURLE_RECV_ERROR:
      return Status::ReceiveFailure;
    case CURLE_PARTIAL_FILE:
    case CURLE_GOT_NOTHING:
      return Status::ConnectionClosed;
    case CURLE_OPERATION_TIMEDOUT:
      return Status::Timeout;
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CACERT_BADFILE:
      return Status::UntrustedCertificate;
    case CURLE_SSL_CONNECT_ERROR:
      return Status::TlsFailure;
    case CURLE_WEIRD_SERVER_REPLY:
    case CURLE_BAD_CONTENT_ENCODING:
    case CURLE_TOO_MANY_REDIRECTS:
      return Status::MalformedAnswer;
    default:
      return Status::Other;
  }
}

WebError ErrorStatus(int status_code) {
  return WebError(Status::ErrorStatus, fmt::format("The server answered with status {}", status_code), status_code);
}

/// True for a host such as "intranet", which only the local network can know.
bool HasBareHostName(const std::string& url) {
  const std::unique_ptr<CURLU, void (*)(CURLU*)> parsed(curl_url(), curl_url_cleanup);
  char* host = nullptr;
  if (curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0)) return false;
  if (curl_url_get(parsed.get(), CURLUPART_HOST, &host, 0)) return false;
  // An IPv4 address or full domain has a dot and an IPv6 address a colon. The port is not part of
  // this field, so "intranet:8080" is bare too.
  const bool bare = std::string_view(host).find_first_of(".:") == std::string_view::npos;
  curl_free(host);
  return bare;
}

/// One request, from its options to its result.
class Transfer {
 public:
  Transfer(CURLM* multi, CURL* easy, const HttpRequest& request, FunctionRef<bool(const HttpHead&)> on_head,
           BlockSink on_body)
      : multi_(multi), easy_(easy), request_(request), on_head_(on_head), on_body_(on_body) {}
  Transfer(const Transfer&) = delete;
  Transfer& operator=(const Transfer&) = delete;
  // The order matters: the handle leaves `multi_`, then forgets its options, which point to this
  // object and to `headers_`, and only then is the list freed. The reset leaves the open
  // connections alone, so the next request can use them.
  ~Transfer() {
    curl_multi_remove_handle(multi_, easy_);
    curl_easy_reset(easy_);
    curl_slist_free_all(headers_);
  }

  void Run() {
    SetRoute();
    SetMessage();
    SetReceivers();
    curl_multi_add_handle(multi_, easy_);
    Conclude(Pump());
  }

 private:
  // `curl_easy_setopt` is variadic and converts nothing, so `T` must be exactly the type that the
  // option expects: `1L`, not `1`.
  template <class T>
  void Set(CURLoption option, T value) {
    if (const CURLcode code = curl_easy_setopt(easy_, option, value)) {
      throw WebError(Status::Other, curl_easy_strerror(code));
    }
  }

  void SetRoute() {
    const std::string url = PercentEncode(request_.url, kUrlPunctuation);
    Set(CURLOPT_URL, url.c_str());
    Set(CURLOPT_PROTOCOLS_STR, "http,https");
    // A request that starts with HTTPS may be redirected to HTTPS only.
    Set(CURLOPT_REDIR_PROTOCOLS_STR, HasScheme(url, "https") ? "https" : "http,https");
    Set(CURLOPT_FOLLOWLOCATION, 1L);
    Set(CURLOPT_MAXREDIRS, kMaxRedirects);
    // Set even when empty, or the process's environment would choose one.
    Set(CURLOPT_PROXY, request_.proxy.empty() || HasBareHostName(url) ? "" : request_.proxy.c_str());
    Set(CURLOPT_NOPROXY, "localhost,127.0.0.0/8,::1");
    // Otherwise a proxy's answer to CONNECT would pass through `OnHeaderLine` as if it were a head
    // of the server's.
    Set(CURLOPT_SUPPRESS_CONNECT_HEADERS, 1L);
    // Signals concern the whole process, so requests on several threads must not rely on them for
    // timeouts.
    Set(CURLOPT_NOSIGNAL, 1L);
    // A name lookup cannot be interrupted; an abandoned request does not wait for it.
    Set(CURLOPT_QUICK_EXIT, 1L);
  }

  void SetMessage() {
    for (const auto& [name, value] : request_.headers) AddHeader(name + ": " + value);
    if (request_.form) {
      // A name without a value removes the header. The library would otherwise announce larger
      // forms with "Expect: 100-continue" and wait for an interim answer.
      AddHeader("Expect:");
      Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request_.form->size()));
      // The library does not copy these bytes, so the request must outlive the transfer. The size
      // is set explicitly, so a zero byte does not end the form.
      Set(CURLOPT_POSTFIELDS, request_.form->data());
    }
    // This has to follow the last `AddHeader`, as the first one is what makes `headers_` point to
    // a list.
    Set(CURLOPT_HTTPHEADER, headers_);
    if (request_.decompress) Set(CURLOPT_ACCEPT_ENCODING, "gzip, deflate");
    if (request_.range_from) Set(CURLOPT_RANGE, fmt::format("{}-", *request_.range_from).c_str());
  }

  void AddHeader(const std::string& line) {
    // A line break would end this header and let the rest of the value pass as another one.
    if (line.find_first_of("\r\n") != line.npos) throw WebError(Status::Other, "A header holds a line break");
    headers_ = curl_slist_append(headers_, line.c_str());
  }

  void SetReceivers() {
    Set(CURLOPT_BUFFERSIZE, kReceiveBufferSize);
    Set(CURLOPT_ERRORBUFFER, error_text_);
    Set(CURLOPT_HEADERFUNCTION, &Receive<&Transfer::OnHeaderLine>);
    Set(CURLOPT_HEADERDATA, this);
    Set(CURLOPT_WRITEFUNCTION, &Receive<&Transfer::OnBody>);
    Set(CURLOPT_WRITEDATA, this);
  }

  /// The border with the library, which no exception may cross.
  template <void (Transfer::*kHandler)(std::string_view)>
  static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* transfer) {
    Transfer& self = *static_cast<Transfer*>(transfer);
    try {
      (self.*kHandler)(std::string_view(bytes, count));
    } catch (...) {
      self.failure_ = std::current_exception();
    }
    // Any result other than `count` makes the library abort the transfer. `failure_` and
    // `declined_` tell `Conclude` why.
    return self.failure_ || self.declined_ ? CURL_WRITEFUNC_ERROR : count;
  }

  int StatusCode() const {
    long code = 0;
    curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &code);
    return static_cast<int>(code);
  }

  void OnHeaderLine(std::string_view line) {
    // Lines after the final head are trailers of the body, which must not count as a second head.
    if (head_delivered_) return;
    const std::size_t colon = line.find(':');
    if (colon != line.npos && EqualsIgnoringCase(line.substr(0, colon), "Content-Length")) {
      content_length_ = ParseInt64(line.substr(colon + 1));
    } else if (Trim(line).empty()) {
      // A blank line ends each head. The exchange clears the length, so that a redirect's does not
      // carry over to an answer that announces none.
      OnHeadEnd({.status_code = StatusCode(), .content_length = std::exchange(content_length_, std::nullopt)});
    }
  }

  /// Also called for interim answers and redirects, after which another head follows.
  void OnHeadEnd(const HttpHead& head) {
    const int status_class = head.status_code / 100;
    // 404 / 100 is 4 and fails here, inside `Receive`. A 100 or a 302 returns below and leaves the
    // deadline as it was, so `response_timeout` covers the whole chain of redirects.
    if (status_class > 3) throw ErrorStatus(head.status_code);
    if (status_class != 2) return;
    head_delivered_ = true;
    declined_ = !on_head_(head);
    // Counted from after the callback, so the time spent in `on_head_` does not shorten the wait
    // for the body.
    deadline_ = Clock::now() + request_.read_timeout;
  }

  void OnBody(std::string_view bytes) {
    // The body of an answer that is not a 2xx one, such as a redirect, is not the caller's.
    if (!head_delivered_) return;
    while (!bytes.empty()) {
      ThrowIfCanceled();
      // With a limit of 16384, 40000 bytes go out as 16384, 16384 and 7232. A limit of 0 counts as
      // 1, or the loop would never advance.
      const std::string_view block = bytes.substr(0, std::max<std::size_t>(request_.max_block_size, 1));
      on_body_(block);
      bytes.remove_prefix(block.size());
    }
    // Set after the blocks are consumed, so a slow `on_body_` is not taken for a silent server.
    deadline_ = Clock::now() + request_.read_timeout;
  }

  void ThrowIfCanceled() const {
    if (world_end_.stop_requested() || request_.cancel.stop_requested()) {
      throw WebError(Status::Canceled, "The request was canceled");
    }
  }

  CURLcode Pump() {
    // A stop may come from any thread. The library remembers a wake-up that arrives outside a poll
    // and ends the next poll at once, so a stop between the check and the poll is not slept
    // through. Leaving this function unregisters both callbacks before the session can go away.
    const auto wake = [this] { curl_multi_wakeup(multi_); };
    const std::stop_callback on_world_end(world_end_, wake);
    const std::stop_callback on_cancel(request_.cancel, wake);
    while (true) {
      ThrowIfCanceled();
      int count = 0;
      if (const CURLMcode code = curl_multi_perform(multi_, &count)) {
        throw WebError(Status::Other, curl_multi_strerror(code));
      }
      // Looked up before the deadline, so an answer completed in this round counts even if time
      // has just run out. The handle is the only one in `multi_`, so any message is about it.
      if (const CURLMsg* done = curl_multi_info_read(multi_, &count)) return done->data.result;

      // Rounded up: with 0.4 ms left the poll waits 1 ms instead of failing early. The handlers
      // may have moved the deadline during the perform call above.
      const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline_ - Clock::now());
      if (left.count() <= 0) throw WebError(Status::Timeout, "The request timed out");
      // With 100 s left this waits at most 60 s, and the loop then waits for the rest. The cap
      // also keeps the value within `int`.
      curl_multi_poll(multi_, nullptr, 0, static_cast<int>(std::min(left, kLongestWait).count()), nullptr);
    }
  }

  // What a callback did comes first, since the library reports both an exception and a refusal as
  // a mere write error. A refused body is a success. A 3xx answer that was not followed, such as
  // 304, ends without a delivered head and becomes an error status.
  void Conclude(CURLcode result) const {
    if (failure_) std::rethrow_exception(failure_);
    if (declined_) return;
    if (result != CURLE_OK) throw WebError(StatusOf(result), *error_text_ ? error_text_ : curl_easy_strerror(result));
    if (head_delivered_) return;
    if (StatusCode() / 100 == 3) throw ErrorStatus(StatusCode());
    throw WebError(Status::ConnectionClosed, "The connection closed within the head of the answer");
  }

  CURLM* const multi_;
  CURL* const easy_;
  // Held by reference, like the two callbacks' targets, which is enough because `Run` blocks until
  // the request is over.
  const HttpRequest& request_;
  const FunctionRef<bool(const HttpHead&)> on_head_;
  const BlockSink on_body_;
  const std::stop_token world_end_ = World::StopToken();
  Clock::time_point deadline_ = Clock::now() + request_.response_timeout;
  curl_slist* headers_ = nullptr;
  char error_text_[CURL_ERROR_SIZE] = "";
  std::optional<std::int64_t> content_length_;
  std::exception_ptr failure_;
  bool head_delivered_ = false;
  bool declined_ = false;
};

}  // namespace

/// The connections that one request at a time may use.
class HttpSession {
 public:
  explicit HttpSession(std::string extra_ca_file) : extra_ca_file_(std::move(extra_ca_file)) {
    if (!multi_ || !easy_) throw std::bad_alloc();
  }

  // `Transfer` resets the handle when it ends, so the certificate file has to be set again for
  // each request.
  void Run(const HttpRequest& request, FunctionRef<bool(const HttpHead&)> on_head, BlockSink on_body) {
    Transfer transfer(multi_.get(), easy_.get(), request, on_head, on_body);
    // This takes the place of the system's bundle file only. Its certificate folder, with the same roots, stays.
    if (!extra_ca_file_.empty()) curl_easy_setopt(easy_.get(), CURLOPT_CAINFO, extra_ca_file_.c_str());
    transfer.Run();
  }

 private:
  const std::string extra_ca_file_;
  const std::unique_ptr<CURLM, CURLMcode (*)(CURLM*)> multi_{curl_multi_init(), curl_multi_cleanup};
  // Declared after `multi_` and so destroyed before it, the order in which the library wants its
  // handles cleaned up.
  const std::unique_ptr<CURL, void (*)(CURL*)> easy_{curl_easy_init(), curl_easy_cleanup};
};

HttpClient::HttpClient() { curl_global_init(CURL_GLOBAL_DEFAULT); }

HttpClient::~HttpClient() {
  // Members are destroyed only after this body, which would be too late: the handles must be gone
  // before the global cleanup.
  idle_sessions_.clear();
  curl_global_cleanup();
}

void HttpClient::SetExtraCaFile(std::string path) {
  HttpClient& client = World::Get<HttpClient>();
  const std::lock_guard lock(client.mutex_);
  client.extra_ca_file_ = std::move(path);
  // Idle sessions keep the path they were made with, so they are dropped and new ones take the new
  // file.
  client.idle_sessions_.clear();
}

void HttpClient::Stream(const HttpRequest& request, FunctionRef<bool(const HttpHead&)> on_head, BlockSink on_body) {
  HttpClient& client = World::Get<HttpClient>();
  std::unique_ptr<HttpSession> session = client.Borrow();
  // A session whose request failed is dropped with its connections, so that a retry starts afresh.
  session->Run(request, on_head, on_body);
  client.GiveBack(std::move(session));
}

HttpResponse HttpClient::Fetch(const HttpRequest& request, std::size_t max_size) {
  HttpResponse response;
  Stream(
      request,
      [&](const HttpHead& head) {
        response.status_code = head.status_code;
        return true;
      },
      [&](std::string_view block) {
        if (!AppendWithin(response.body, block, max_size)) {
          // Thrown inside a library callback; `Receive` stores it and `Conclude` throws it on to
          // the caller.
          throw WebError(Status::Other, fmt::format("The answer is longer than {} bytes", max_size));
        }
      });
  return response;
}

// The lock covers only the list, not the request, so requests run side by side. The session
// returned last is lent first.
std::unique_ptr<HttpSession> HttpClient::Borrow() {
  const std::lock_guard lock(mutex_);
  if (idle_sessions_.empty()) return std::make_unique<HttpSession>(extra_ca_file_);
  std::unique_ptr<HttpSession> session = std::move(idle_sessions_.back());
  idle_sessions_.pop_back();
  return session;
}

void HttpClient::GiveBack(std::unique_ptr<HttpSession> session) {
  const std::lock_guard lock(mutex_);
  idle_sessions_.push_back(std::move(session));
}

}  // namespace host
