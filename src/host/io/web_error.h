#pragma once

#include <stdexcept>
#include <string>

namespace host {

/// Why an HTTP request failed. The numbers appear in logs and in analytics, so they are fixed.
enum class WebExceptionStatus {
  Success = 0,
  NameNotResolved = 1,
  ConnectFailure = 2,
  ReceiveFailure = 3,
  SendFailure = 4,
  Canceled = 6,
  /// The server answered, with a status outside 200 to 299.
  ErrorStatus = 7,
  /// The server hung up before the answer was whole.
  ConnectionClosed = 8,
  UntrustedCertificate = 9,
  TlsFailure = 10,
  MalformedAnswer = 11,
  Timeout = 14,
  ProxyNotResolved = 15,
  Other = 16,
};

/// A failed HTTP request. The message leaves out the URL, which may carry a signature.
class WebError : public std::runtime_error {
 public:
  WebError(WebExceptionStatus status, const std::string& message, int status_code = 0)
      : std::runtime_error(message), status_(status), status_code_(status_code) {}

  WebExceptionStatus Status() const { return status_; }
  /// The HTTP status of an `ErrorStatus`; 0 for any other failure.
  int StatusCode() const { return status_code_; }

 private:
  WebExceptionStatus status_;
  int status_code_;
};

}  // namespace host
