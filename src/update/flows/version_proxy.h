#pragma once

#include <functional>
#include <memory>

#include "engine/versions/asset_version.h"
#include "update/flows/proxy.h"
#include "update/flows/statuses.h"
#include "update/server_list/server_list_util.h"

/// Decides, from the server list, whether the game may start and what it must download first.
class VersionProxy final : public Proxy {
 public:
  using ServerInfo = ServerListUtil::ServerInfo;

  explicit VersionProxy(ProxyContainer& main) : Proxy(main) {}

  /// Exactly one of the two is called, in a later frame.
  void CheckServerListInfo(std::function<void(ClientDownloadStatus)> onSuccess,
                           std::function<void(ServerStatus)> onFailure);

  /// The comparison of the content alone, which always ends in `onSuccess`: the way on when the player has declined an
  /// optional update.
  void StartDownloadConfig();

  /// The chosen server; null before the first list.
  const std::shared_ptr<ServerInfo>& GetServerInfo() const { return _serverInfo; }
  /// The local content version that the last comparison found; null before the first.
  const std::shared_ptr<ZephonEngine::AssetVersion>& GetAssetVersion() const { return _gameAssetVersion; }

 private:
  void OnServerList(const ServerListUtil::ServerList& servers);
  void CheckPlatformAndSkipOTA(const ServerInfo& serverInfo);
  void CheckVersion(const ServerInfo& serverInfo);
  void OnLocalVersion(host::Object* sender);

  std::shared_ptr<ZephonEngine::AssetVersion> _gameAssetVersion;
  std::shared_ptr<ServerInfo> _serverInfo;
  std::function<void(ClientDownloadStatus)> _onSuccess;
  std::function<void(ServerStatus)> _onFailure;
};
