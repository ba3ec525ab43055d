/*
 * Picks a server from the list, decides whether the game may start on it, and works out which
 * content has to be downloaded. Control runs from the list request through the random choice and
 * the app version check to the reading of the local version file, which ends in `Compare`. The two
 * stored callbacks end the check: one takes the download status, the other the reason to stop. The
 * chosen entry is kept in `_serverInfo` because the local version arrives in a later callback.
 */
#include "update/flows/version_proxy.h"

#include <random>

#include "engine/config/engine_config.h"
#include "engine/files/file_util.h"
#include "engine/index_tasks/load_asset_version_task.h"
#include "engine/root/engine_system.h"
#include "host/base/environment.h"
#include "host/base/files.h"
#include "host/base/text.h"
#include "update/file_manager/file_manager.h"

namespace {

using ZephonEngine::AssetVersion;
using ZephonEngine::EngineConfig;
using ZephonEngine::EngineSystem;
using ZephonEngine::FileUtil;

/// Two to four numbers. They compare as lists, so a missing part is lower than any: 1.11 lies below 1.11.0.
std::optional<std::vector<int>> ParseAppVersion(std::string_view text) {
  std::vector<int> parts;
  // A piece that is no number becomes -1, so "1.x.3" is refused by the minimum test below.
  for (const std::string_view piece : host::Split(text, '.')) parts.push_back(host::ParseInt(piece).value_or(-1));
  // The length is tested first because `min` needs a list that is not empty.
  if (parts.size() < 2 || parts.size() > 4 || std::ranges::min(parts) < 0) return std::nullopt;
  return parts;
}

/// What keeps the game from starting on that server: `None` for nothing, and none when the entry cannot be judged.
std::optional<ServerStatus> Judge(const ServerListUtil::ServerInfo& server) {
  if (!server.IsHangUp) return std::nullopt;
  // Maintenance comes before the version, so a closed server never asks for an app update.
  if (server.IsHangUp == "true") return ServerStatus::MaintenanceStatus;

  const auto required = ParseAppVersion(server.ForcedUpdateVersion.value_or(""));
  if (!required) return std::nullopt;
  // The server's 1.11.0 against a game at 1.11 compares {1, 11, 0} with {1, 11}, which is higher,
  // so an update is due. A game version that does not parse ranks below every requirement.
  if (required <= ParseAppVersion(EngineConfig::GameVersion)) return ServerStatus::None;
  if (!server.IsSoftForce) return std::nullopt;
  return server.IsSoftForce == "true" ? ServerStatus::SoftForceUpdateStatus : ServerStatus::ForcedUpdateStatus;
}

bool NeedsIndex(std::string_view label, const char* plainPath, const std::string& local, const std::string& server) {
  // With equal hashes only the presence of the index file is checked, not its content.
  if (local != server) return true;
  const std::string& root = EngineSystem::Current().PersisDataPath();
  if (host::FileExists(FileUtil::PathCombine(root, FileUtil::VersionedName(plainPath, local)))) return false;
  host::SharedLog::Info("[VersionProxy]{} file is missing, need download", label);
  return true;
}

ClientDownloadStatus Compare(const AssetVersion& local, const ServerListUtil::ServerInfo& server) {
  using enum ClientDownloadStatus;
  // An empty local version has no hashes to compare, so everything is fetched.
  if (local.IsEmpty()) return NeedDownloadAll;
  const bool files = NeedsIndex("fileIndex", EngineConfig::FileIndices_Path, local.FileVersion(), server.AssetIndexMd5);
  const bool scripts = NeedsIndex("luaIndex", EngineConfig::LuaIndices_Path, local.LuaVersion(), server.LuaIndexMd5);
  if (files) return scripts ? NeedDownloadAll : NeedDownloadFile;
  return scripts ? NeedDownloadLua : None;
}

}  // namespace

void VersionProxy::CheckServerListInfo(std::function<void(ClientDownloadStatus)> onSuccess,
                                       std::function<void(ServerStatus)> onFailure) {
  // Stored before the request, because its handlers call them.
  _onSuccess = std::move(onSuccess);
  _onFailure = std::move(onFailure);
  const auto received = [this](const std::shared_ptr<ServerListUtil::ServerList>& servers) { OnServerList(*servers); };
  // An answer without a usable server means the region is not served; no answer at all means
  // reconnecting.
  const auto failed = [this](bool answered) {
    _onFailure(answered ? ServerStatus::IPNotFitStatus : ServerStatus::ReconnectStatus);
  };
  ServerListUtil::GetServerList(ServerListUtil::APP_ID(), ServerListUtil::ACCOUNT, ServerListUtil::CHANNEL(),
                                ServerListUtil::PLATFORM, host::Guarded(this, received), host::Guarded(this, failed));
}

// The last of several entries is never drawn. Servers may rely on that to list one that nobody is sent to.
void VersionProxy::OnServerList(const ServerListUtil::ServerList& servers) {
  std::random_device random;
  // Five entries give indices 0 to 3, and two give only 0. A single entry would give -1, which is
  // raised to 0 so that it can be drawn. With an empty list `at` throws.
  const int last = std::max(0, static_cast<int>(servers.items.size()) - 2);
  _serverInfo = servers.items.at(std::uniform_int_distribution(0, last)(random));
  CheckPlatformAndSkipOTA(*_serverInfo);
}

void VersionProxy::CheckPlatformAndSkipOTA(const ServerInfo& serverInfo) {
  host::SharedLog::Info("Check Platform And SkipOTA");
  if (host::Environment::Current().editor || EngineConfig::Instance().Skip_OTA) {
    // This path judges no app version and reads no local one, so `_gameAssetVersion` and the
    // engine's versions are not set by it.
    _onSuccess(ClientDownloadStatus::None);
  } else {
    CheckVersion(serverInfo);
  }
}

void VersionProxy::CheckVersion(const ServerInfo& serverInfo) {
  host::SharedLog::Info("check server and client version");
  const std::optional<ServerStatus> status = Judge(serverInfo);
  if (status == ServerStatus::None) return StartDownloadConfig();
  if (!status) host::Log::Error("[VersionProxy]The entry of server {} cannot be judged", serverInfo.ServerId);
  // An entry that cannot be judged is shown to the player like a list that never came.
  _onFailure(status.value_or(ServerStatus::ReconnectStatus));
}

void VersionProxy::StartDownloadConfig() {
  EngineSystem::Current().FileManager().ReadLocalAssetVersion(host::Guarded(this, &VersionProxy::OnLocalVersion));
}

void VersionProxy::OnLocalVersion(host::Object* sender) {
  const auto& task = static_cast<const ZephonEngine::LoadAssetVersionTask&>(*sender);
  const AssetVersion& local = *task.Version();
  _gameAssetVersion = std::make_shared<AssetVersion>(local);
  host::SharedLog::Info("Local LuaVersion is {}", local.LuaVersion());
  host::SharedLog::Info("Local FileVersion is {}", local.FileVersion());

  const AssetVersion& packaged = *task.AppVersion();
  EngineSystem& engine = EngineSystem::Current();
  engine.SetAppAssetVersion(task.AppVersion());
  // Combines the server's hashes for files and scripts with the localization and config versions
  // of the package. It must be set before `_onSuccess`, as the download that may follow writes
  // this version to disk.
  engine.SetDynamicAssetVersion(std::make_shared<AssetVersion>(_serverInfo->AssetIndexMd5, _serverInfo->LuaIndexMd5,
                                                               packaged.LocalizationLuaVersion(),
                                                               packaged.ConfigLuaVersion()));
  _onSuccess(Compare(local, *_serverInfo));
}
