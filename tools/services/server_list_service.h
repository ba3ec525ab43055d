#pragma once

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

  explicit ServerListService(std::string app_id) : app_id_(std::move(app_id)) {}

  void SetServers(std::vector<ServerRecord> servers);

  Response Answer(const Request& request) const;

 private:
  bool IsSigned(std::string_view query) const;

  const std::string app_id_;
  mutable std::mutex mutex_;
  std::vector<ServerRecord> servers_;
};

}  // namespace services
