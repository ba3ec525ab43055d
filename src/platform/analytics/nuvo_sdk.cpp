/*
 * Passes analytics events, role changes and device queries to static methods of one Android class,
 * and exposes them to scripts. Methods on the Android side are found by name at run time, so a
 * name changed on one side alone still compiles. Besides forwarding, `SetFistLoginEvent` keeps a
 * mark in the preferences, and `RoleLogin` also passes the player's id to the crash reports.
 */
#include "platform/analytics/nuvo_sdk.h"

#include "engine/config/build_settings.h"
#include "host/base/type.h"
#include "host/device/android.h"
#include "host/device/crash_reporter.h"
#include "host/io/preferences.h"
#include "platform/crash/firebase_crash_manager.h"

namespace {

const host::AndroidClass& Nuvo() { return host::Android::Class("com.velkor.palemoor.social.Nuvo"); }

}  // namespace

void NuvoSDK::Describe(host::Type<NuvoSDK>& type) {
  type.Static("SetEvent", &SetEvent);
  type.Static("SetEventWithContent", &SetEventWithContent);
  // Scripts get the table form; the overload taking a `std::map` is for C++ callers, so the cast
  // has to pick one.
  type.Static("SetEventWithHashContent",
              host::Overload<const std::string&, const host::ScriptTable&>(&SetEventWithHashContent));
  type.Static("SetFistLoginEvent", &SetFistLoginEvent);
  type.Static("QuorraLoginWithUserId", &QuorraLoginWithUserId);
  type.Static("RoleCreated", &RoleCreated);
  type.Static("RoleLogin", &RoleLogin);
  type.Static("SetLevel", &SetLevel);
  type.Static("RoleLogout", &RoleLogout);
  type.Static("GetAppVersion", &GetAppVersion);
  type.Static("GetPlatform", &GetPlatform);
  type.Static("GetChannel", &GetChannel);
  type.Static("GetDeviceId", &GetDeviceId);
  type.Static("GetDeviceId1", &GetDeviceId1);
  type.Static("GetDeviceId2", &GetDeviceId2);
  type.Static("GetIpAddress", &GetIpAddress);
}

void NuvoSDK::SetEvent(const std::string& eventName) { Nuvo().CallStatic("setEvent", eventName); }

void NuvoSDK::SetEventWithContent(const std::string& eventName, const std::string& eventContent) {
  Nuvo().CallStatic("setEventWithContent", eventName, eventContent);
}

void NuvoSDK::SetEventWithHashContent(const std::string& eventName, const host::ScriptTable& table) {
  host::AndroidMap content;
  // The map is created for any table that is set, even one without entries. Without a table
  // `content` stays unset, so the two cases remain distinct.
  if (table) content.emplace();
  for (const auto& [key, value] : table.Entries()) (*content)[key] = value.ToString();
  Nuvo().CallStatic("setEventWithHashContent", eventName, content);
}

void NuvoSDK::SetEventWithHashContent(const std::string& eventName, const std::map<std::string, std::string>& param) {
  // The conversion to an `AndroidMap` is inside the `try` as well, so an exception derived from
  // `std::exception` there is logged too.
  try {
    Nuvo().CallStatic("setEventWithHashContent", eventName, host::AndroidMap(param));
  } catch (const std::exception& error) {
    host::Log::Error("ex {}", error.what());
  }
}

void NuvoSDK::SetFistLoginEvent(const std::string& eventName) {
  // The event name itself is the preferences key. Each name therefore has its own mark, and a name
  // must not equal the key of some other preference, or the event would never go out.
  if (host::Preferences::HasKey(eventName)) return;
  // The mark is set before the event goes out, so an event whose call throws is not tried again
  // later.
  host::Preferences::SetInt(eventName, 1);
  SetEvent(eventName);
}

void NuvoSDK::QuorraLoginWithUserId(const std::string& userId) { Nuvo().CallStatic("quorraLoginWithUserId", userId); }

void NuvoSDK::RoleCreated(const std::string& roleId, const std::string& serverId) {
  Nuvo().CallStatic("roleCreated", roleId, serverId);
}

void NuvoSDK::RoleLogin(const std::string& roleId, const std::string& serverId, int level) {
  Nuvo().CallStatic("roleLogin", roleId, serverId, level);
  // The server comes first: role "1001" on server "7" gives "7_1001". Role ids need to be unique
  // only within a server for the result to be unique.
  const std::string userId = serverId + "_" + roleId;
  const FirebaseCrashManager* manager = FirebaseCrashManager::Instance();
  // Firebase gets the id only on the official channel and while its manager exists. The other
  // crash reporter below gets it on any channel.
  if (manager && BuildSettings::Current().channel == BuildSettings::kOfficialChannel)
    manager->SetUserIdentifier(userId);
  host::CrashReporter::Current().user_id = userId;
}

void NuvoSDK::SetLevel(int level) { Nuvo().CallStatic("setLevel", level); }

void NuvoSDK::RoleLogout() { Nuvo().CallStatic("roleLogout"); }

std::string NuvoSDK::GetAppVersion() { return Nuvo().CallStatic<std::string>("getAppVersion"); }

std::string NuvoSDK::GetChannel() { return Nuvo().CallStatic<std::string>("getChannel"); }

std::string NuvoSDK::GetDeviceId() { return Nuvo().CallStatic<std::string>("getDeviceId"); }

// The Android names put the digit before "Id", unlike the names here, so they cannot be derived by
// changing the first letter.
std::string NuvoSDK::GetDeviceId1() { return Nuvo().CallStatic<std::string>("getDevice1Id"); }

std::string NuvoSDK::GetDeviceId2() { return Nuvo().CallStatic<std::string>("getDevice2Id"); }

std::string NuvoSDK::GetIpAddress() { return Nuvo().CallStatic<std::string>("getIp"); }
