#pragma once

#include <cstdint>
#include <string>

#include "host/script/script_handles.h"

/// A stand-by bridge for a platform SDK; `SocialManager` does the real work. It answers a login at once with the
/// build's fixed token, and by design does nothing for the rest. Main thread only.
class SdkManager {
 public:
  using Text = const std::string&;

  static void Describe(host::Type<SdkManager>& type);

  /// `loginCB` is called once, before this returns.
  static void Login(int type, host::ScriptFunction loginCB, std::optional<std::string> deviceId = std::nullopt);

  static void LoginAuth(int /*type*/, host::ScriptFunction /*authCB*/) {}
  static void Pay(Text /*serverId*/, Text /*roleId*/, Text /*goodId*/, Text /*orderId*/, Text /*payExt*/,
                  std::optional<std::string> /*productId*/ = std::nullopt) {}
  static void CustomServeice(Text /*serverId*/, Text /*roleId*/, int /*uid*/, Text /*language*/, Text /*roleName*/,
                             int /*lifeTimeSpend*/, std::int64_t /*joinDate*/) {}
  static void AppsFlerEvent(Text /*eventName*/, Text /*serverId*/, Text /*level*/) {}
};
