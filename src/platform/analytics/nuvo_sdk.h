#pragma once

#include <map>
#include <string>

#include "host/script/script_handles.h"

/// The events of the start-up funnel.
struct NuvoEventName {
  static constexpr const char* LoginStepFrontEnd = "loginstep_frontend";
  static constexpr const char* UpdatePopup = "update_popup";
  static constexpr const char* UpdateButton = "update_button";
  static constexpr const char* UpdateProgress1 = "update_progress1";
  static constexpr const char* UpdateProgress2 = "update_progress2";
  static constexpr const char* UpdateProgress3 = "update_progress3";
};

/// The bridge to the Android side's analytics. Every call returns at once. Main thread only.
class NuvoSDK {
 public:
  static void Describe(host::Type<NuvoSDK>& type);

  static void SetEvent(const std::string& eventName);
  static void SetEventWithContent(const std::string& eventName, const std::string& eventContent);
  /// Keys and values of any type go as their text.
  static void SetEventWithHashContent(const std::string& eventName, const host::ScriptTable& table);
  /// A failure of the Android side is logged, not thrown.
  static void SetEventWithHashContent(const std::string& eventName, const std::map<std::string, std::string>& param);
  /// Sent once per device.
  static void SetFistLoginEvent(const std::string& eventName);

  static void QuorraLoginWithUserId(const std::string& userId);
  static void RoleCreated(const std::string& roleId, const std::string& serverId);
  /// Also names the player in the crash reports.
  static void RoleLogin(const std::string& roleId, const std::string& serverId, int level);
  static void SetLevel(int level);
  static void RoleLogout();

  static std::string GetAppVersion();
  static std::string GetPlatform() { return "android"; }
  static std::string GetChannel();
  static std::string GetDeviceId();
  static std::string GetDeviceId1();
  static std::string GetDeviceId2();
  static std::string GetIpAddress();
};
