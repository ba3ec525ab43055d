#pragma once

#include <string>

#include "engine/root/persistent_singleton.h"

/// The bridge to the Android side's push messaging. What that side throws reaches the caller. Main thread only.
class RemoteNotificationInstance final : public PersistentSingleton<RemoteNotificationInstance> {
 public:
  static void Describe(host::Type<RemoteNotificationInstance>& type);

  /// Asks the Android side, where `GetToken` answers with the last one that is known.
  static std::string ReadToken();

  const std::string& GetToken() const { return token; }
  void SubscribeToTopic(const std::string& topic) const;
  void UnSubscribeToTopic(const std::string& topic) const;
  void ClearAllSubscribeTopic() const;
  void SetUserProperty(const std::string& key, const std::string& value) const;
  /// Takes away the notifications that show.
  void CancelNotification() const;

  /// A message from the Android side.
  void TokenReceived(std::string firebaseToken);

 private:
  void Start() override { token = ReadToken(); }

  std::string token;
};
