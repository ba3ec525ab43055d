#include "services/server_list_service.h"

#include <cstdio>

#include <fmt/core.h>

#include "host/base/json.h"
#include "host/io/digest.h"
#include "host/io/url.h"
#include "services/http_status.h"

namespace services {
namespace {

using host::Value;

constexpr std::string_view kSignKey = "sign=";

std::string Md5Text(std::string_view text) { return host::ToHex(host::Md5::Of(text)); }

Response Refused(const std::exception& error) {
  // Whoever runs the services sees it, not only the client that was refused.
  fmt::print(stderr, "palemoor-services: {}\n", error.what());
  std::fflush(stderr);
  return {.status = kServerError, .body = error.what()};
}

}  // namespace

void ServerListService::SetServers(std::vector<ServerRecord> servers) {
  SetSource([servers = std::move(servers)] { return servers; });
}

void ServerListService::SetSource(Source source) {
  const std::lock_guard lock(mutex_);
  source_ = std::move(source);
}

Response ServerListService::Answer(const Request& request) const {
  if (!IsSigned(host::PercentDecode(request.query))) return {.status = kForbidden, .body = "wrong signature"};

  Source source;
  {
    const std::lock_guard lock(mutex_);
    source = source_;
  }
  std::vector<ServerRecord> records;
  try {
    records = source();
  } catch (const std::system_error& error) {
    // For want of a descriptor, say, which passes: the client is told to try again.
    if (error.code().category() == std::generic_category() && LacksForNow(error.code().value())) {
      return Unavailable(error.what());
    }
    return Refused(error);
  } catch (const std::exception& error) {
    return Refused(error);
  }
  Value::List servers;
  for (const ServerRecord& record : records) servers.emplace_back(Value::Map(record.begin(), record.end()));
  return {.body = host::ToJson(Value::Map{{"status", kOk}, {"data", Value::Map{{"servers", std::move(servers)}}}})};
}

bool ServerListService::IsSigned(std::string_view query) const {
  const std::size_t at = query.rfind(kSignKey);
  if (at == query.npos) return false;
  return query.substr(at + kSignKey.size()) == Md5Text(std::string(query.substr(0, at)) + "key=" + Md5Text(app_id_));
}

}  // namespace services
