#pragma once

#include <string_view>

/// Why the start cannot go on, and so what the version-check panel shows.
enum class ServerStatus {
  None,
  /// The panel is hidden.
  InitStatus,
  /// The server list was not received.
  ReconnectStatus,
  /// The size prompt.
  UpdateStatus,
  MaintenanceStatus,
  /// The app itself must be updated.
  ForcedUpdateStatus,
  /// The service answered, but offers this region no server.
  IPNotFitStatus,
  /// The app may be updated.
  SoftForceUpdateStatus,
};

/// What the device lacks of the server's content.
enum class ClientDownloadStatus { None, NeedDownloadLua, NeedDownloadFile, NeedDownloadAll };

constexpr std::string_view ToString(ServerStatus status) {
  constexpr std::string_view kNames[] = {"None",           "InitStatus",           "ReconnectStatus",
                                         "UpdateStatus",   "MaintenanceStatus",    "ForcedUpdateStatus",
                                         "IPNotFitStatus", "SoftForceUpdateStatus"};
  return kNames[static_cast<int>(status)];
}

constexpr std::string_view ToString(ClientDownloadStatus status) {
  constexpr std::string_view kNames[] = {"None", "NeedDownloadLua", "NeedDownloadFile", "NeedDownloadAll"};
  return kNames[static_cast<int>(status)];
}

constexpr bool NeedsAssetFiles(ClientDownloadStatus status) {
  return status == ClientDownloadStatus::NeedDownloadFile || status == ClientDownloadStatus::NeedDownloadAll;
}
