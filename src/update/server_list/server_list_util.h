#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/config/build_settings.h"
#include "host/script/shared_list.h"

/// The client of the server-list service. It keeps the last list and the scripts' choice, both across a restart. Main
/// thread only.
class ServerListUtil {
 public:
  /// One game server. A field is none where the answer's value was not a text.
  class ServerInfo final : public host::Object {
   public:
    using Text = std::optional<std::string>;

    static void Describe(host::Type<ServerInfo>& type);

    // The index sizes are decimal. The digests are also the indices' versions.
    std::string LuaIndexSize;
    std::string AssetIndexSize;
    int ServerId = 0;
    Text ServerName;
    Text ServerIP;
    /// The content server's address, with a "/" at its end.
    Text CDNServerIp;
    Text ReleaseView;
    /// Never filled.
    Text ReleaseCode;
    std::string AssetIndexMd5;
    /// Like its size, the one for this device's word size.
    std::string LuaIndexMd5;
    /// "true" during maintenance.
    Text IsHangUp;
    Text ForcedUpdateVersion;
    /// "true" makes the forced update optional.
    Text IsSoftForce;
    Text HangupStartTimePoint;
    Text HangupFinishedTimePoint;
  };

  using ServerList = host::SharedList<std::shared_ptr<ServerInfo>>;
  using SuccessHandler = std::function<void(std::shared_ptr<ServerList>)>;
  /// True when the service answered but offers no usable server; false when the request failed.
  using FailureHandler = std::function<void(bool answered)>;

  static void Describe(host::Type<ServerListUtil>& type);

  static constexpr const char* ACCOUNT = "Tsy";
  static constexpr const char* PLATFORM = "android";
  static std::string APP_ID() { return BuildSettings::Current().app_id; }
  static std::string CHANNEL() { return BuildSettings::Current().channel; }
  static std::string UrlPrefix() { return "https://" + BuildSettings::Current().server_list_host + "/v1/serverlists?"; }

  /// Returns at once. Exactly one of the two is called in a later frame, also after a restart, so guard them.
  static void GetServerList(std::string_view appId, std::string_view accountId, std::string_view channel,
                            std::string_view platform, SuccessHandler onSuccess, FailureHandler onFailure);
  /// The same for the build's own values. The functions get no arguments.
  static void RefreshServerList(host::ScriptFunction onFinish, host::ScriptFunction onFailure);

  /// Null until a request has succeeded. A failed one leaves it as it was.
  static std::shared_ptr<ServerList> AllServers();
  static std::shared_ptr<ServerList> GetAllServers() { return AllServers(); }
  static void SetAllServers(std::shared_ptr<ServerList> servers);
  /// Only scripts set it.
  static std::shared_ptr<ServerInfo> SelectedServer();
  static void SetSelectedServer(std::shared_ptr<ServerInfo> server);

  /// The signed request. The values go in as they are.
  static std::string GetUrl(std::string_view appId, std::string_view accountId, std::string_view channel,
                            std::string_view platform);
  /// In lower case.
  static std::string GetMd5Hash(std::string_view text);

  /// The usable servers of an answer. Null when there is none, or when any part of the answer cannot be read.
  static std::shared_ptr<ServerList> ParseJson(std::string_view text);

 private:
  std::shared_ptr<ServerList> allServers;
  std::shared_ptr<ServerInfo> selectedServer;
};
