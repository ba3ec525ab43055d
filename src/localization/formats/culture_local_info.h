#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "localization/formats/culture_info.h"

/// Writes numbers and the server's time stamps for the scripts, as a culture would. An unknown culture, and a time
/// stamp that is none, throw `std::invalid_argument`. It outlives a restart. Main thread only.
class CultureLocalInfo final : public host::Object {
 public:
  /// A reading of the UTC clock, which scripts get as a table.
  struct DateTime {
    static void Describe(host::Type<DateTime>& type);

    int Year = 0, Month = 0, Day = 0, Hour = 0, Minute = 0, Second = 0, Millisecond = 0;
  };

  static void Describe(host::Type<CultureLocalInfo>& type);

  static CultureLocalInfo& Instance();

  /// It holds for numbers only, and only until `GetLocalFormat` is given another name than the last time.
  void SetCultureInfo(const std::string& culture) { cultureInfo = std::make_shared<CultureInfo>(culture); }
  /// With at most one decimal. A new `languge` also becomes the culture of the dates.
  std::string GetLocalFormat(double num, const std::string& languge);

  // A time stamp is the milliseconds since 1970, in decimal.
  DateTime StampToDateTime(std::string_view timeStamp) const;
  std::string GetTimeLocalFormat(std::string_view timeStamp) const;

  std::shared_ptr<CultureInfo> cultureInfo;

 private:
  std::optional<std::string> currentLanguge;
  std::shared_ptr<CultureInfo> currentCulture = std::make_shared<CultureInfo>("");
};
