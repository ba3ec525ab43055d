/*
 * Turns calendar fields in the local time zone into seconds since the epoch and back. `CalendarOf`
 * checks the fields and builds the C library's `tm`, from which `Moment` and `Format` work.
 * `WeekDay` and `AddDays` check them too, but count in chrono's calendar, where no time zone plays
 * a part. `WallClock` holds an offset from the system clock.
 */
#include "host/device/date_time.h"

#include <ctime>

#include <fmt/core.h>

#include "host/base/type.h"
#include "host/base/world.h"

namespace host {
namespace {

namespace chrono = std::chrono;

// A `tm` counts years from 1900 and months from 0, so March 2024 is stored as 124 and 2.
constexpr int kCalendarBaseYear = 1900;
constexpr int kLastYear = 9999;

chrono::year_month_day DateOf(const DateTime& time) { return chrono::year(time.year) / time.month / time.day; }

// An `tm_isdst` of -1 leaves it to `mktime` to find out whether summer time applies.
std::tm CalendarOf(const DateTime& time) {
  time.Validate();
  return {.tm_sec = time.sec,
          .tm_min = time.min,
          .tm_hour = time.hour,
          .tm_mday = time.day,
          .tm_mon = time.month - 1,
          .tm_year = time.year - kCalendarBaseYear,
          .tm_isdst = -1};
}

}  // namespace

void DateTime::Describe(Type<DateTime>& type) {
  type.Authored("year", &DateTime::year);
  type.Authored("month", &DateTime::month);
  type.Authored("day", &DateTime::day);
  type.Authored("hour", &DateTime::hour);
  type.Authored("min", &DateTime::min);
  type.Authored("sec", &DateTime::sec);
}

DateTime DateTime::Of(chrono::sys_seconds moment) {
  const std::time_t seconds = moment.time_since_epoch().count();
  std::tm local{};
  localtime_r(&seconds, &local);
  return {
      local.tm_year + kCalendarBaseYear, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
}

void DateTime::Validate() const {
  // The ranges are tested before `DateOf` builds a date, since chrono's parts hold fewer values
  // than an int. `ok()` then refuses what the ranges let through, such as 2023-2-29.
  const auto within = [](int value, int first, int last) { return value >= first && value <= last; };
  const bool real_day = within(year, 1, kLastYear) && within(month, 1, 12) && within(day, 1, 31) && DateOf(*this).ok();
  if (real_day && within(hour, 0, 23) && within(min, 0, 59) && within(sec, 0, 59)) return;
  throw std::out_of_range(fmt::format("{}-{}-{} {}:{}:{} is no date and time", year, month, day, hour, min, sec));
}

chrono::sys_seconds DateTime::Moment() const {
  // Not const, because `mktime` writes the normalised fields back into it.
  std::tm local = CalendarOf(*this);
  return chrono::sys_seconds(chrono::seconds(std::mktime(&local)));
}

int DateTime::WeekDay() const {
  Validate();
  return static_cast<int>(chrono::weekday(DateOf(*this)).c_encoding());
}

DateTime DateTime::AddDays(int days) const {
  Validate();
  // Counting in days carries over month ends and leap years: 2024-2-28 plus 2 gives 2024-3-1.
  // Negative counts go back.
  const chrono::year_month_day date = chrono::sys_days(DateOf(*this)) + chrono::days(days);
  const auto number = [](auto part) { return static_cast<int>(static_cast<unsigned>(part)); };
  return {static_cast<int>(date.year()), number(date.month()), number(date.day()), hour, min, sec};
}

std::string DateTime::Format(const char* pattern) const {
  const std::tm local = CalendarOf(*this);
  char text[128];
  // `strftime` gives the length written, or 0 when the text and its terminator exceed the 128
  // bytes, which makes an empty string.
  return std::string(text, std::strftime(text, sizeof text, pattern, &local));
}

chrono::sys_seconds WallClock::Now() {
  return chrono::floor<chrono::seconds>(chrono::system_clock::now() + World::Get<WallClock>().offset_);
}

// Keeping the difference lets the clock run on: set to 15:00 at 12:00, it stores three hours and
// shows 15:10 ten minutes later.
void WallClock::Set(chrono::sys_seconds now) { World::Get<WallClock>().offset_ = now - chrono::system_clock::now(); }

}  // namespace host
