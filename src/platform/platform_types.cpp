/*
 * Enters the platform classes into the host's type registry, each under the name given as a
 * string. Components are added with `host::Component` as their base, while classes reached through
 * static functions go in through `AddStatic`.
 */
#include "platform/platform_types.h"

#include "host/base/type.h"
#include "platform/analytics/nuvo_sdk.h"
#include "platform/crash/firebase_crash_manager.h"
#include "platform/crash/log_util.h"
#include "platform/notifications/notification_manager.h"
#include "platform/notifications/remote_notification_instance.h"
#include "platform/sdk/sdk_manager.h"
#include "platform/sdk/sdk_message_receiver.h"
#include "platform/social/social_kit.h"
#include "platform/social/social_manager.h"

void RegisterPlatformTypes(host::TypeRegistry& types) {
  types.AddStatic<NuvoSDK>("NuvoSDK");
  types.Add<FirebaseCrashManager, host::Component>("FirebaseCrashManager");
  // `UpLoad` is bound right here, by chaining on the entry that `AddStatic` returns.
  types.AddStatic<Corvane::LogUtil>("Corvane.LogUtil").Static("UpLoad", &Corvane::LogUtil::UpLoad);

  using LoginType = SocialKit::LoginType;
  types.Add<SocialKit, host::Component>("SocialKit");
  // The names pair with enumerators that count up from 0, so AUTO is 0, FB is 1 and GOOGLE is 2.
  types.AddEnum<LoginType>("SocialKit.LoginType",
                           {{"AUTO", LoginType::AUTO}, {"FB", LoginType::FB}, {"GOOGLE", LoginType::GOOGLE}});
  types.Add<StoreKit, host::Component>("StoreKit");
  types.AddStatic<SocialManager>("SocialManager");
  types.AddStatic<AppRateManager>("AppRateManager");

  types.Add<RemoteNotificationInstance, host::Component>("RemoteNotificationInstance");
  types.Add<NotificationManager, host::Component>("NotificationManager");
  types.AddStatic<SdkManager>("SdkManager");
  types.Add<SdkMessageReceiver, host::Component>("SdkMessageReceiver");
}
