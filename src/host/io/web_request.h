#pragma once

#include <atomic>
#include <memory>
#include <string>

#include "host/base/async_operation.h"
#include "host/io/http_client.h"

namespace host {

/// Fetches one URL into memory, off the main thread. A routine yields it to wait:
///
///     const auto request = host::WebRequest::Get(url);
///     co_yield request;
///     if (request->Failed()) ...
///
/// A URL is "http://" or "https://", "file://" with an absolute path, or a plain path. Paths are taken as they stand,
/// without decoding; a relative one lies in the packaged folder. Read the results only once it is done.
class WebRequest final : public AsyncOperation {
 public:
  static std::shared_ptr<WebRequest> Get(std::string url);
  /// For HTTP with more than the defaults: a form, headers, time-outs.
  static std::shared_ptr<WebRequest> Send(HttpRequest request);

  bool IsDone() const override { return done_.load(std::memory_order_acquire); }

  const std::string& Url() const { return request_.url; }

  /// No whole answer arrived, or one with an error status.
  bool Failed() const { return !error_.empty(); }
  /// Empty after a success.
  const std::string& Error() const { return error_; }
  /// 0 without an answer. A missing file counts as 404.
  int StatusCode() const { return status_; }

  /// Empty after a failure.
  const std::string& Body() const { return body_; }
  std::string TakeBody() { return std::move(body_); }

 private:
  explicit WebRequest(HttpRequest request) : request_(std::move(request)) {}

  void Perform();
  void ReadLocalFile();

  const HttpRequest request_;
  std::string body_;
  std::string error_;
  int status_ = 0;
  std::atomic<bool> done_{false};
};

}  // namespace host
