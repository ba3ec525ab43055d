#include "update/server_list/server_list_util.h"

#include "engine/config/web_timeouts.h"
#include "host/base/main_thread.h"
#include "host/device/device.h"
#include "host/io/digest.h"
#include "host/io/http_client.h"
#include "host/io/worker_pool.h"
#include "platform/crash/log_util.h"

namespace {

/// One request. A worker performs it, and then the main thread reports it.
struct Exchange {
  void Perform() {
    try {
      response = host::HttpClient::Fetch(request);
    } catch (const std::exception& error) {
      failure = error.what();
    }
  }

  void Report() const {
    if (failure) {
      Corvane::LogUtil::UpLoad("GetServerList Error : " + *failure);
      host::LogExceptions([this] { Fail(false); });
      host::Log::Exception(std::runtime_error(*failure));
      return;
    }
    host::Log::Info("{}", response.body);
    if (response.status_code != host::HttpHead::kOk) return Fail(false);

    const auto servers = ServerListUtil::ParseJson(response.body);
    if (!servers) {
      Corvane::LogUtil::UpLoad("GetServerList Error : ServerList is null");
      host::Log::Info("ServerList is null");
      return Fail(true);
    }
    ServerListUtil::SetAllServers(servers);
    if (onSuccess) onSuccess(servers);
  }

  void Fail(bool answered) const {
    if (onFailure) onFailure(answered);
  }

  host::HttpRequest request;
  ServerListUtil::SuccessHandler onSuccess;
  ServerListUtil::FailureHandler onFailure;
  host::HttpResponse response;
  std::optional<std::string> failure;
};

}  // namespace

void ServerListUtil::ServerInfo::Describe(host::Type<ServerInfo>& type) {
  type.Property("LuaIndexSize", &ServerInfo::LuaIndexSize);
  type.Property("AssetIndexSize", &ServerInfo::AssetIndexSize);
  type.Property("ServerId", &ServerInfo::ServerId);
  type.Property("ServerName", &ServerInfo::ServerName);
  type.Property("ServerIP", &ServerInfo::ServerIP);
  type.Property("CDNServerIp", &ServerInfo::CDNServerIp);
  type.Property("ReleaseView", &ServerInfo::ReleaseView);
  type.Property("ReleaseCode", &ServerInfo::ReleaseCode);
  type.Property("AssetIndexMd5", &ServerInfo::AssetIndexMd5);
  type.Property("LuaIndexMd5", &ServerInfo::LuaIndexMd5);
  type.Property("IsHangUp", &ServerInfo::IsHangUp);
  type.Property("ForcedUpdateVersion", &ServerInfo::ForcedUpdateVersion);
  type.Property("IsSoftForce", &ServerInfo::IsSoftForce);
  type.Property("HangupStartTimePoint", &ServerInfo::HangupStartTimePoint);
  type.Property("HangupFinishedTimePoint", &ServerInfo::HangupFinishedTimePoint);
}

void ServerListUtil::Describe(host::Type<ServerListUtil>& type) {
  type.StaticProperty("APP_ID", &APP_ID);
  type.StaticProperty("CHANNEL", &CHANNEL);
  type.Constant("ACCOUNT", ACCOUNT);
  type.Constant("PLATFORM", PLATFORM);
  type.StaticProperty("AllServers", &AllServers, &SetAllServers);
  type.StaticProperty("SelectedServer", &SelectedServer, &SetSelectedServer);
  type.Static("GetServerList", &GetServerList);
  type.Static("RefreshServerList", &RefreshServerList);
  type.Static("GetAllServers", &GetAllServers);
  type.Static("GetUrl", &GetUrl);
  type.Static("GetMd5Hash", &GetMd5Hash);
}

void ServerListUtil::GetServerList(std::string_view appId, std::string_view accountId, std::string_view channel,
                                   std::string_view platform, SuccessHandler onSuccess, FailureHandler onFailure) {
  const ZephonEngine::WebTimeouts& timeouts = ZephonEngine::WebTimeouts::Current();
  Exchange exchange{.request = {.url = GetUrl(appId, accountId, channel, platform),
                                .response_timeout = timeouts.response,
                                .read_timeout = timeouts.read_write},
                    .onSuccess = std::move(onSuccess),
                    .onFailure = std::move(onFailure)};
  host::WorkerPool::Queue([exchange = std::move(exchange)]() mutable {
    exchange.Perform();
    host::MainThread::Post([done = std::move(exchange)] { done.Report(); });
  });
}

void ServerListUtil::RefreshServerList(host::ScriptFunction onFinish, host::ScriptFunction onFailure) {
  GetServerList(
      APP_ID(), ACCOUNT, CHANNEL(), PLATFORM, [onFinish](std::shared_ptr<ServerList>) { onFinish.Call(); },
      [onFailure](bool) { onFailure.Call(); });
}

std::shared_ptr<ServerListUtil::ServerList> ServerListUtil::AllServers() {
  return host::World::Get<ServerListUtil>().allServers;
}

void ServerListUtil::SetAllServers(std::shared_ptr<ServerList> servers) {
  host::World::Get<ServerListUtil>().allServers = std::move(servers);
}

std::shared_ptr<ServerListUtil::ServerInfo> ServerListUtil::SelectedServer() {
  return host::World::Get<ServerListUtil>().selectedServer;
}

void ServerListUtil::SetSelectedServer(std::shared_ptr<ServerInfo> server) {
  host::World::Get<ServerListUtil>().selectedServer = std::move(server);
}

std::string ServerListUtil::GetUrl(std::string_view appId, std::string_view accountId, std::string_view channel,
                                   std::string_view platform) {
  // The service signs the keys in ascending order. The key comes from the build's id, whichever id is asked for.
  const std::string query = fmt::format("account={}&appid={}&channel={}&platform={}&version={}&", accountId, appId,
                                        channel, platform, host::Device::AppVersion());
  return UrlPrefix() + query + "sign=" + GetMd5Hash(query + "key=" + GetMd5Hash(APP_ID()));
}

std::string ServerListUtil::GetMd5Hash(std::string_view text) { return host::ToHex(host::Md5::Of(text)); }
