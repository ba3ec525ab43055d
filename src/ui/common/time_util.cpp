/*
 * Converts between Unix counts and instants in milliseconds, and compares such counts with the
 * system clock. Both ways from a number to an instant go through one range check, which keeps the
 * step from seconds to milliseconds from overflowing.
 */
#include "ui/common/time_util.h"

#include <stdexcept>

#include "host/base/text.h"

namespace {

namespace chrono = std::chrono;

/// The end of the year 9999.
constexpr std::int64_t kLastSecond = 253'402'300'799;

TimeUtil::DateTime Now() { return chrono::floor<chrono::milliseconds>(chrono::system_clock::now()); }

}  // namespace

std::int64_t TimeUtil::ConvertDateTimeToInt(DateTime time) {
  // The cast cuts towards zero: 1999 ms is second 1, and -1999 ms is second -1.
  return chrono::duration_cast<chrono::seconds>(time.time_since_epoch()).count();
}

std::string TimeUtil::GetTimeStamp(DateTime time, int length) {
  return std::to_string(ConvertDateTimeToInt(time)).substr(0, std::max(length, 0));
}

TimeUtil::DateTime TimeUtil::ConvertStringToDateTime(std::string_view timeStamp) {
  constexpr int kPerSecond = 1000;
  const std::optional<std::int64_t> count = host::ParseInt64(timeStamp);
  if (!count) throw std::invalid_argument("a time stamp must be a whole number");
  // Quotient and remainder share the sign, so -1500 is second -1 less 500 ms.
  return GetDateTimeFrom1970Ticks(*count / kPerSecond) + chrono::milliseconds(*count % kPerSecond);
}

TimeUtil::DateTime TimeUtil::GetDateTimeFrom1970Ticks(std::int64_t curSeconds) {
  if (curSeconds < -kLastSecond || curSeconds > kLastSecond) throw std::invalid_argument("the time is out of range");
  return DateTime(chrono::seconds(curSeconds));
}

bool TimeUtil::IsTime(std::int64_t time, double interval) {
  return chrono::abs(GetDateTimeFrom1970Ticks(time) - Now()) <
         chrono::duration<double, chrono::minutes::period>(interval);
}

bool TimeUtil::IsTime(std::string_view time) {
  constexpr int kDigits = 8;
  // While the count has ten digits, eight of them hold for 100 seconds: 1700000000 and 1700000099
  // both give 17000000.
  return GetTimeStamp(Now(), kDigits) == time;
}
