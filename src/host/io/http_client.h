#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <stop_token>
#include <string>
#include <vector>

#include "host/base/files.h"
#include "host/io/web_error.h"

namespace host {

struct HttpRequest {
  /// "http://" or "https://". What may not stand in a URL (blanks, non-ASCII letters) is percent-encoded on the way.
  std::string url;
  /// Makes it a POST of these bytes, as "application/x-www-form-urlencoded".
  std::optional<std::string> form;
  std::vector<std::pair<std::string, std::string>> headers;
  /// From the start until the head of the answer has arrived.
  std::chrono::milliseconds response_timeout = std::chrono::seconds(100);
  /// The longest silence within the body.
  std::chrono::milliseconds read_timeout = std::chrono::seconds(300);
  /// Empty sends directly. Loopback addresses and host names without a dot bypass it.
  std::string proxy;
  /// Accepts gzip and deflate bodies, and hands them on decompressed.
  bool decompress = false;
  /// Asks for the bytes from this offset on. A server that obliges answers with status 206.
  std::optional<std::int64_t> range_from;
  /// The body is handed on in blocks no larger than this.
  std::size_t max_block_size = 16 * 1024;
  /// Cancels the request from any thread.
  std::stop_token cancel;
};

struct HttpHead {
  static constexpr int kOk = 200;
  static constexpr int kPartialContent = 206;

  /// From 200 to 299.
  int status_code = 0;
  /// The announced length of the body as it is sent, so before any decompression.
  std::optional<std::int64_t> content_length;
};

struct HttpResponse {
  int status_code = 0;
  std::string body;
};

class HttpSession;

/// Blocking HTTP and HTTPS. Any thread may call it. Connections are kept alive from one request to the next, and
/// certificates are always validated. Redirects are followed, but never from HTTPS to HTTP.
///
/// Every failure is a `WebError`: also an error status, and a body shorter than announced. When the world ends, the
/// running requests fail at once as `Canceled`.
class HttpClient {
 public:
  /// What `Fetch` holds of a body unless the caller bounds it more tightly.
  static constexpr std::size_t kMaxFetchedSize = 256 * 1024 * 1024;

  HttpClient();
  ~HttpClient();

  /// Trusts the certificates of this PEM file beside the system's; empty for none. Call it before any request.
  static void SetExtraCaFile(std::string path);

  /// Calls `on_head` once, which may give false to end the request there, and then `on_body` for each block. What
  /// either throws ends the request and is thrown on.
  static void Stream(const HttpRequest& request, FunctionRef<bool(const HttpHead&)> on_head, BlockSink on_body);

  /// The whole answer, for bodies that comfortably fit the memory. A body that would be longer than `max_size` once
  /// decompressed fails the request, and is never held beyond that.
  static HttpResponse Fetch(const HttpRequest& request, std::size_t max_size = kMaxFetchedSize);

 private:
  std::unique_ptr<HttpSession> Borrow();
  void GiveBack(std::unique_ptr<HttpSession> session);

  std::mutex mutex_;
  std::string extra_ca_file_;
  /// Each holds its connections open. There are as many as there have been requests at one time.
  std::vector<std::unique_ptr<HttpSession>> idle_sessions_;
};

}  // namespace host
