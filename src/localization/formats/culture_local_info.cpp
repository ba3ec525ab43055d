/*
 * Formats numbers by a named culture, and reads or formats time stamps, which all pass through
 * `ParseStamp` first. Two cultures are held: `cultureInfo` serves the numbers and can be replaced
 * from outside, while `currentCulture` serves the dates and changes only inside `GetLocalFormat`.
 */
#include "localization/formats/culture_local_info.h"

#include <chrono>

#include "host/base/text.h"
#include "host/base/type.h"
#include "host/base/world.h"

namespace {

using namespace std::chrono;

// Accepts the years 1 to 9999. The upper bound is the first instant after 31 December 9999 and is
// itself refused, so the last millisecond of that day still passes. A count of 0 is the start of
// 1970, and earlier times are negative.
milliseconds ParseStamp(std::string_view timeStamp) {
  constexpr sys_days kFirstDay = year(1) / January / 1, kLastDay = year(9999) / December / 31;
  const std::optional<std::int64_t> count = host::ParseInt64(timeStamp);
  const sys_time<milliseconds> time{milliseconds(count.value_or(0))};
  if (!count || time < kFirstDay || time >= kLastDay + days(1))
    throw std::invalid_argument(fmt::format("'{}' is no time stamp", timeStamp));
  return time.time_since_epoch();
}

}  // namespace

void CultureLocalInfo::DateTime::Describe(host::Type<DateTime>& type) {
  type.Authored("Year", &DateTime::Year);
  type.Authored("Month", &DateTime::Month);
  type.Authored("Day", &DateTime::Day);
  type.Authored("Hour", &DateTime::Hour);
  type.Authored("Minute", &DateTime::Minute);
  type.Authored("Second", &DateTime::Second);
  type.Authored("Millisecond", &DateTime::Millisecond);
}

void CultureLocalInfo::Describe(host::Type<CultureLocalInfo>& type) {
  type.StaticProperty("Instance", &Instance);
  type.Field("cultureInfo", &CultureLocalInfo::cultureInfo);
  type.Method("SetCultureInfo", &CultureLocalInfo::SetCultureInfo);
  type.Method("StampToDateTime", &CultureLocalInfo::StampToDateTime);
  type.Method("GetTimeLocalFormat", &CultureLocalInfo::GetTimeLocalFormat);
  // The scripts pass a flag too, which changes nothing.
  type.Method("GetLocalFormat", [](CultureLocalInfo& self, double num, const std::string& languge,
                                   std::optional<bool>) { return self.GetLocalFormat(num, languge); });
}

CultureLocalInfo& CultureLocalInfo::Instance() { return host::World::Get<CultureLocalInfo>(); }

std::string CultureLocalInfo::GetLocalFormat(double num, const std::string& languge) {
  // Thai would bring its own calendar to the dates.
  const std::string name = languge == "th-TH" ? "en" : languge;
  // `currentLanguge` starts without a value, so the first call always builds a culture. The second
  // test covers a `cultureInfo` that was emptied from outside, as the field is public.
  if (name != currentLanguge || !cultureInfo) {
    // An unknown name throws here before anything is assigned, so both cultures and the remembered
    // name stay as they were.
    SetCultureInfo(name);
    currentLanguge = name;
    currentCulture = cultureInfo;
  }
  return cultureInfo->FormatNumber(num);
}

CultureLocalInfo::DateTime CultureLocalInfo::StampToDateTime(std::string_view timeStamp) const {
  const sys_time<milliseconds> time(ParseStamp(timeStamp));
  // `floor` rounds towards the past, which keeps the clock part from going negative: -1
  // millisecond gives 31 December 1969, 23:59:59.999, and not a day in 1970.
  const year_month_day date(floor<days>(time));
  const hh_mm_ss clock(time - floor<days>(time));
  return {.Year = static_cast<int>(date.year()),
          .Month = static_cast<int>(unsigned{date.month()}),
          .Day = static_cast<int>(unsigned{date.day()}),
          .Hour = static_cast<int>(clock.hours().count()),
          .Minute = static_cast<int>(clock.minutes().count()),
          .Second = static_cast<int>(clock.seconds().count()),
          .Millisecond = static_cast<int>(clock.subseconds().count())};
}

std::string CultureLocalInfo::GetTimeLocalFormat(std::string_view timeStamp) const {
  // The dates have a culture from the start, the one with the empty name, so this works before any
  // call of `GetLocalFormat`.
  return currentCulture->FormatDateTime(ParseStamp(timeStamp).count());
}
