#pragma once

#include <string>

#include "host/base/world.h"

/// What differs from one build of the client to the next: its channel, and the addresses and keys of outside services.
/// `main` or a test fills it in before the game starts; after that any thread may read it.
struct BuildSettings {
  static BuildSettings& Current() { return host::World::Get<BuildSettings>(); }

  static constexpr const char* kOfficialChannel = "Officer";
  static constexpr const char* kHmsChannel = "Hms";

  std::string channel = kOfficialChannel;
  /// Opened when the player must update the app itself.
  std::string store_page = "market://details?id=com.velkor.palemoor";
  /// What the stand-by SDK bridge answers a login with.
  std::string sdk_login_token = "5820417396";

  /// "HOST[:PORT]" of the server-list service. The default is a name that never resolves.
  std::string server_list_host = "serverlist.invalid";
  /// Names the app to that service, and is the source of the key that signs the requests.
  std::string app_id = "100000000001";

  /// "HOST[:PORT]" of the translation service, the app's id there, and the key that signs the requests, which must
  /// never be logged.
  std::string translate_host = "translate.invalid";
  std::string translate_project_id;
  std::string translate_secret_key;
};
