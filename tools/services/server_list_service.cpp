#include "services/server_list_service.h"

#include "host/base/json.h"
#include "host/io/digest.h"
#include "host/io/url.h"

namespace services {
namespace {

using host::Value;

constexpr std::string_view kSignKey = "sign=";
constexpr int kOk = 200;
constexpr int kForbidden = 403;

std::string Md5Text(std::string_view text) { return host::ToHex(host::Md5::Of(text)); }

}  // namespace

void ServerListService::SetServers(std::vector<ServerRecord> servers) {
  const std::lock_guard lock(mutex_);
  servers_ = std::move(servers);
}

Response ServerListService::Answer(const Request& request) const {
  if (!IsSigned(host::PercentDecode(request.query))) return {.status = kForbidden, .body = "wrong signature"};

  const std::lock_guard lock(mutex_);
  Value::List servers;
  for (const ServerRecord& record : servers_) servers.emplace_back(Value::Map(record.begin(), record.end()));
  return {.body = host::ToJson(Value::Map{{"status", kOk}, {"data", Value::Map{{"servers", std::move(servers)}}}})};
}

bool ServerListService::IsSigned(std::string_view query) const {
  const std::size_t at = query.rfind(kSignKey);
  if (at == query.npos) return false;
  return query.substr(at + kSignKey.size()) == Md5Text(std::string(query.substr(0, at)) + "key=" + Md5Text(app_id_));
}

}  // namespace services
