/*
 * Forwards log lines, exceptions and the user id to static methods of one Android class. The three
 * levelled methods add a priority and a tag and meet in `LogMessage`, which checks `isUploadLog`
 * for all of them; `LogException` checks it separately.
 */
#include "platform/crash/firebase_crash_manager.h"

#include "host/base/type.h"
#include "host/device/android.h"

namespace {

// Android's log priorities.
constexpr int kDebug = 3;
// These numbers cross to the Android side as plain ints, so they must stay equal to the constants
// of `android.util.Log`.
constexpr int kWarn = 5;
constexpr int kError = 6;

const host::AndroidClass& Firebase() { return host::Android::Class(kFirebaseClass); }

}  // namespace

void FirebaseCrashManager::Describe(host::Type<FirebaseCrashManager>& type) {
  type.StaticProperty("Instance", &Instance);
  type.AuthoredField("isUploadLog", &FirebaseCrashManager::isUploadLog);
  type.Method("Log", &FirebaseCrashManager::Log);
  type.Method("LogWarning", &FirebaseCrashManager::LogWarning);
  type.Method("LogError", &FirebaseCrashManager::LogError);
  type.Method("LogMessage", &FirebaseCrashManager::LogMessage);
  type.Method("LogException", &FirebaseCrashManager::LogException);
  type.Method("SetUserIdentifier", &FirebaseCrashManager::SetUserIdentifier);
}

// The tag is "LogMessage", not "Log", so a search by tag has to use that: `Log("x")` sends 3,
// "LogMessage" and "x".
void FirebaseCrashManager::Log(const std::string& message) const { LogMessage(kDebug, "LogMessage", message); }

void FirebaseCrashManager::LogWarning(const std::string& message) const { LogMessage(kWarn, "LogWarning", message); }

void FirebaseCrashManager::LogError(const std::string& message) const { LogMessage(kError, "LogError", message); }

void FirebaseCrashManager::LogMessage(int proroty, const std::string& tag, const std::string& message) const {
  // With the flag off the line is dropped, not queued, so turning it on later does not send it.
  if (isUploadLog) Firebase().CallStatic("LogMessage", proroty, tag, message);
}

void FirebaseCrashManager::LogException(const std::string& message) const {
  if (isUploadLog) Firebase().CallStatic("LogException", message);
}

void FirebaseCrashManager::SetUserIdentifier(const std::string& userIdentifier) const {
  // No flag is tested, so the id is already in place if uploading is turned on later.
  Firebase().CallStatic("SetUserIdentifier", userIdentifier);
}
