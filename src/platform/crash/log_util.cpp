/*
 * Sends one message to the crash reporter first, then to Firebase if its manager exists.
 */
#include "platform/crash/log_util.h"

#include "host/device/crash_reporter.h"
#include "platform/crash/firebase_crash_manager.h"

namespace Corvane {

void LogUtil::UpLoad(const std::string& message) {
  host::CrashReporter::Current().ReportException(message);
  if (const FirebaseCrashManager* manager = FirebaseCrashManager::Instance()) manager->LogException(message);
}

}  // namespace Corvane
