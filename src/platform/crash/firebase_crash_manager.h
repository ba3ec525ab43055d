#pragma once

#include <string>

#include "engine/root/persistent_singleton.h"

/// The Android side's class of crash reports and push messaging.
inline constexpr const char* kFirebaseClass = "com.velkor.palemoor.notification.FirebaseInstance";

/// Forwards log lines, exceptions and the user id to the Android side's crash reports. Main thread only.
class FirebaseCrashManager final : public PersistentSingleton<FirebaseCrashManager> {
 public:
  static void Describe(host::Type<FirebaseCrashManager>& type);

  void Log(const std::string& message) const;
  void LogWarning(const std::string& message) const;
  void LogError(const std::string& message) const;
  void LogMessage(int proroty, const std::string& tag, const std::string& message) const;
  void LogException(const std::string& message) const;
  void SetUserIdentifier(const std::string& userIdentifier) const;

  /// Gates everything but the user id.
  bool isUploadLog = true;
};
