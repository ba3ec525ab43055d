/*
 * Forwards push messaging calls to static methods of one Android class, each chosen by a string
 * name. The token is the one piece of state kept here: `Start` fills it by asking Android, a
 * `TokenReceived` message replaces it, and `GetToken` returns the stored copy without another call
 * across. The topic, property and cancel methods store nothing and hand their arguments straight
 * on.
 */
#include "platform/notifications/remote_notification_instance.h"

#include "host/base/log.h"
#include "host/base/type.h"
#include "host/device/android.h"
#include "platform/crash/firebase_crash_manager.h"

namespace {

using Self = RemoteNotificationInstance;

const host::AndroidClass& Push() { return host::Android::Class(kFirebaseClass); }

}  // namespace

void Self::Describe(host::Type<Self>& type) {
  type.StaticProperty("Instance", &Self::Instance);
  type.Method("GetToken", &Self::GetToken);
  type.Method("SubscribeToTopic", &Self::SubscribeToTopic);
  type.Method("UnSubscribeToTopic", &Self::UnSubscribeToTopic);
  type.Method("ClearAllSubscribeTopic", &Self::ClearAllSubscribeTopic);
  type.Method("SetUserProperty", &Self::SetUserProperty);
  type.Method("CancelNotification", &Self::CancelNotification);
  type.Message("TokenReceived", &Self::TokenReceived);
}

std::string Self::ReadToken() { return Push().CallStatic<std::string>("getToken"); }

void Self::SubscribeToTopic(const std::string& topic) const { Push().CallStatic("SubscribeToTopic", topic); }

void Self::UnSubscribeToTopic(const std::string& topic) const { Push().CallStatic("UnSubscribeToTopic", topic); }

void Self::ClearAllSubscribeTopic() const { Push().CallStatic("ClearAllSubscribeTopic"); }

void Self::SetUserProperty(const std::string& key, const std::string& value) const {
  Push().CallStatic("SetUserProperty", key, value);
}

void Self::CancelNotification() const { Push().CallStatic("CancelNotification"); }

void Self::TokenReceived(std::string firebaseToken) {
  // The last writer wins: a message that arrived before `Start` would be overwritten by the token
  // that `Start` reads.
  token = std::move(firebaseToken);
  host::SharedLog::Info("token received : ");
}
