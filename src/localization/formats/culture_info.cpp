/*
 * Writes numbers and UTC date-times through ICU. Construction resolves the name to a locale and
 * builds the number formatter once, for every later `FormatNumber`; `FormatDateTime` builds its
 * pattern, format and calendar anew at each call. ICU reports failure through a status code, which
 * `Check` turns into an exception.
 */
#include "localization/formats/culture_info.h"

#include <limits>

#include <unicode/gregocal.h>
#include <unicode/numberformatter.h>
#include <unicode/smpdtfmt.h>

#include "host/base/text.h"
#include "host/base/type.h"

namespace {

void Check(UErrorCode status) {
  if (U_FAILURE(status)) throw std::runtime_error(u_errorName(status));
}

// A language tag is parsed by its form alone, so a well-formed tag for an unknown language is only
// caught here. A name without a country needs just its language to be listed: "de" passes on any
// German locale, while "de-DE" needs that pair.
bool IsAvailable(const icu::Locale& wanted) {
  std::int32_t count = 0;
  const icu::Locale* const all = icu::Locale::getAvailableLocales(count);
  const std::string_view language = wanted.getLanguage(), country = wanted.getCountry();
  return std::any_of(all, all + count, [&](const icu::Locale& one) {
    return one.getLanguage() == language && (country.empty() || one.getCountry() == country);
  });
}

icu::Locale LocaleNamed(const std::string& name) {
  UErrorCode status = U_ZERO_ERROR;
  icu::Locale locale = icu::Locale::forLanguageTag(name.empty() ? "en" : name, status);
  if (U_FAILURE(status) || !IsAvailable(locale))
    throw std::invalid_argument(fmt::format("there is no culture '{}'", name));
  // Overrides the numbering system of locales whose own digits are not Latin. Both the number and
  // the date format inherit it from this locale.
  locale.setUnicodeKeywordValue("nu", "latn", status);
  Check(status);
  return locale;
}

// Takes ownership of `made`. The cast of a null pointer is null, so a factory that made nothing
// ends in the same exception as a format without a pattern.
icu::UnicodeString PatternOf(icu::DateFormat* made) {
  const std::unique_ptr<icu::DateFormat> format(made);
  const auto* const simple = dynamic_cast<const icu::SimpleDateFormat*>(made);
  if (!simple) throw std::runtime_error("the culture has no date pattern");
  icu::UnicodeString pattern;
  return simple->toPattern(pattern);
}

std::string ToUtf8(const icu::UnicodeString& text) {
  std::string bytes;
  return text.toUTF8String(bytes);
}

}  // namespace

struct CultureInfo::Formats {
  // Halves round away from zero: 2.25 gives 2.3 in English, and 2.04 gives 2. The sign setting
  // drops the minus from a negative that rounds to zero, so -0.04 gives 0. The grouping setting
  // separates four digits even where the locale would not, as in Spanish, where 1234 gives 1.234.
  explicit Formats(const icu::Locale& of)
      : locale(of),
        number(icu::number::NumberFormatter::withLocale(of)
                   .precision(icu::number::Precision::maxFraction(1))
                   .roundingMode(UNUM_ROUND_HALFUP)
                   .sign(UNUM_SIGN_NEGATIVE)
                   .grouping(UNUM_GROUPING_ON_ALIGNED)) {}

  icu::Locale locale;
  icu::number::LocalizedNumberFormatter number;
};

void CultureInfo::Describe(host::Type<CultureInfo>& type) {
  type.Constructor<std::string>();
  type.Property("Name", &CultureInfo::Name);
}

CultureInfo::CultureInfo(std::string name)
    : name_(std::move(name)), formats_(std::make_unique<Formats>(LocaleNamed(name_))) {}

// Defined here because `unique_ptr` needs the complete `Formats` to delete it.
CultureInfo::~CultureInfo() = default;

std::string CultureInfo::FormatNumber(double number) const {
  UErrorCode status = U_ZERO_ERROR;
  const icu::UnicodeString text = formats_->number.formatDouble(number, status).toString(status);
  Check(status);
  return ToUtf8(text);
}

std::string CultureInfo::FormatDateTime(std::int64_t milliseconds) const {
  using icu::DateFormat;
  const icu::Locale& locale = formats_->locale;
  icu::UnicodeString pattern = PatternOf(DateFormat::createDateInstance(DateFormat::kShort, locale)) + u' ' +
                               PatternOf(DateFormat::createTimeInstance(DateFormat::kShort, locale));
  // The whole year, and a plain blank before "AM", which every font has.
  pattern.findAndReplace(u"yy", u"y").findAndReplace(u"\u202F", u" ");

  UErrorCode status = U_ZERO_ERROR;
  icu::SimpleDateFormat format(pattern, locale, status);
  Check(status);
  // The calendar would turn Julian before 15 October 1582, and name days ten or more off those of the date-time.
  std::unique_ptr<icu::Calendar> calendar(format.getCalendar()->clone());
  if (auto* gregorian = dynamic_cast<icu::GregorianCalendar*>(calendar.get())) {
    gregorian->setGregorianChange(-std::numeric_limits<UDate>::max(), status);
    Check(status);
  }
  // The format takes ownership of the calendar, hence the release.
  format.adoptCalendar(calendar.release());
  // The zone belongs to the calendar that the format now holds, which was created with the default
  // zone. Without this line the times would be local ones.
  format.setTimeZone(*icu::TimeZone::getGMT());
  icu::UnicodeString text;
  return ToUtf8(format.format(static_cast<UDate>(milliseconds), text));
}
