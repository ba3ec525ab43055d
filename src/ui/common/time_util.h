#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

/// Unix time. A date-time is an instant here, so time zones play no part until it is shown. Any thread.
class TimeUtil {
 public:
  using DateTime = std::chrono::sys_time<std::chrono::milliseconds>;

  /// Whole seconds.
  static std::int64_t ConvertDateTimeToInt(DateTime time);
  /// The leading digits of that number, or all when there are fewer.
  static std::string GetTimeStamp(DateTime time, int length);

  // These two throw `std::invalid_argument` for what is no number, or is beyond any calendar.
  /// From milliseconds.
  static DateTime ConvertStringToDateTime(std::string_view timeStamp);
  static DateTime GetDateTimeFrom1970Ticks(std::int64_t curSeconds);

  /// Whether that second is less than `interval` minutes from now.
  static bool IsTime(std::int64_t time, double interval);
  /// Whether the present second begins with these eight digits.
  static bool IsTime(std::string_view time);
};
