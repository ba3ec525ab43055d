/*
 * Turns the JSON text of the extra-package configuration into a SpgConfig. The outer object
 * becomes a table of texts, and the values under the file list, digest and size keys are then
 * parsed as JSON a second time. Package names in the list and the size map are checked on the way,
 * and a failure leaves by exception, so a caller gets a whole configuration or none.
 */
#include "update/extra_packages/spg_config.h"

#include <fmt/core.h>

#include "host/base/text.h"
#include "update/utils/assets_version.h"

namespace {

/// Far beyond any phone, and small enough for sums of sizes to stay finite.
constexpr double kMaxMegabytes = 1e9;

std::vector<std::string> ParseNames(std::string_view text) {
  const host::Value list = ParseConfigJson(text);
  std::vector<std::string> names;
  for (const host::Value& name : list.AsList()) RequireSafePackageName(names.emplace_back(name.AsText()));
  return names;
}

std::vector<SpgConfig::Size> ParseSizes(std::string_view text) {
  const host::Value map = ParseConfigJson(text);
  std::vector<SpgConfig::Size> sizes;
  for (const auto& [package, value] : map.AsMap()) {
    RequireSafePackageName(package);
    const std::string size = ScalarText(value);
    const double megabytes = host::ParseDouble(size).value_or(-1);
    // An unparsable text became -1 above, so this one test rejects it along with negative and
    // oversized numbers. The negated form also catches NaN, for which both comparisons are false.
    if (!(megabytes >= 0 && megabytes <= kMaxMegabytes)) throw host::ValueError(fmt::format("'{}' is no size", size));
    sizes.push_back({package, size, static_cast<float>(megabytes)});
  }
  return sizes;
}

}  // namespace

SpgConfig ParseSpgConfig(std::string_view text) {
  SpgConfig config{.entries = ReadTextTable(ParseConfigJson(text))};
  for (const auto& [key, value] : config.entries) {
    // A key that is absent leaves its optional empty, which callers can tell from an empty list.
    if (key == SpgConfig::VERSION_KEY) config.version = com::quorra::utils::AssetsVersion::create(value).getNum();
    if (key == SpgConfig::FILE_LIST_KEY) config.fileList = ParseNames(value);
    if (key == SpgConfig::FILE_MD5_KEY) config.fileMd5 = ReadTextTable(ParseConfigJson(value));
    if (key == SpgConfig::FILE_SIZE_KEY) config.fileSize = ParseSizes(value);
  }
  return config;
}
