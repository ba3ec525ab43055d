#pragma once

#include <chrono>
#include <compare>
#include <string>

#include "host/base/object.h"

namespace host {

/// A moment as the phone's calendar shows it, in the local time zone. Scripts see the fields of `os.date("*t")`.
struct DateTime {
  static void Describe(Type<DateTime>& type);

  static DateTime Of(std::chrono::sys_seconds moment);

  /// Throws `std::out_of_range` unless it is a time of a real day in the years 1 to 9999. So do all that follow.
  void Validate() const;
  std::chrono::sys_seconds Moment() const;
  /// From 0 for Sunday to 6.
  int WeekDay() const;
  /// The same time of day on another date.
  DateTime AddDays(int days) const;
  /// The pattern is that of `strftime`.
  std::string Format(const char* pattern) const;

  auto operator<=>(const DateTime&) const = default;

  int year = 1;
  int month = 1;
  int day = 1;
  int hour = 0;
  int min = 0;
  int sec = 0;
};

/// The phone's clock. Main thread only.
class WallClock {
 public:
  static std::chrono::sys_seconds Now();
  /// Sets it, as the player could; it runs on from there.
  static void Set(std::chrono::sys_seconds now);

 private:
  std::chrono::system_clock::duration offset_{};
};

}  // namespace host
