#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "host/base/object.h"

/// How one culture writes numbers and dates, always with the digits 0 to 9. Share it. Main thread only.
class CultureInfo final : public host::Object {
 public:
  static void Describe(host::Type<CultureInfo>& type);

  /// From a name such as "en" or "de-DE"; the empty one is that of no culture in particular. Throws
  /// `std::invalid_argument` for an unknown name.
  explicit CultureInfo(std::string name);
  ~CultureInfo() override;

  const std::string& Name() const { return name_; }

  /// With group separators, and rounded to one decimal, which is left out when it is 0.
  std::string FormatNumber(double number) const;
  /// The short date and the short time of that many milliseconds after 1970, in UTC.
  std::string FormatDateTime(std::int64_t milliseconds) const;

 private:
  struct Formats;

  std::string name_;
  std::unique_ptr<const Formats> formats_;
};
