#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "services/http_server.h"

namespace services {

/// One server of the list, by the keys of the answer.
using ServerRecord = std::map<std::string, std::string>;

/// Answers the server-list request, when it is signed for `app_id`, and otherwise refuses it with status 403. Any
/// thread.
class ServerListService {
 public:
  static constexpr const char* kPath = "/v1/serverlists";

  /// Makes the servers of one answer, on the server's threads, several at a time. A `std::exception` that it throws
  /// refuses the request with status 500 and the error's text, which also goes to standard error.
  using Source = std::function<std::vector<ServerRecord>()>;

  explicit ServerListService(std::string app_id) : app_id_(std::move(app_id)) {}

  /// The same servers in every answer from now on.
  void SetServers(std::vector<ServerRecord> servers);
  /// Servers made anew for every answer from now on.
  void SetSource(Source source);

  Response Answer(const Request& request) const;

 private:
  bool IsSigned(std::string_view query) const;

  const std::string app_id_;
  mutable std::mutex mutex_;
  Source source_ = [] { return std::vector<ServerRecord>(); };
};

}  // namespace services
