#include "update/packages/package_formats.h"

#include <fmt/core.h>

#include "host/base/text.h"
#include "update/utils/assets_version.h"

namespace {

using com::quorra::utils::AssetsVersion;

constexpr std::string_view kVersionFileName = "version";
/// Far beyond any phone, and small enough for sums of sizes not to overflow.
constexpr std::int64_t kMaxPackageSize = std::int64_t{1} << 40;

struct Reach {
  std::uint32_t first;
  std::uint32_t last;
  bool isRange;
};

/// None for a key that does not begin with a version's own text, which no update ever asks for.
std::optional<Reach> ReachOf(std::string_view key) {
  const std::size_t dash = key.find('-');
  std::uint32_t first = 0;
  try {
    first = AssetsVersion::create(key.substr(0, dash)).getNum();
  } catch (const std::invalid_argument&) {
    return std::nullopt;
  }
  if (AssetsVersion::numToVersionString(first) != key.substr(0, dash)) return std::nullopt;
  if (dash == key.npos) return Reach{first, first, false};

  const std::uint32_t last = AssetsVersion::create(key.substr(dash + 1)).getNum();
  if (last < first) throw host::ValueError(fmt::format("the package {} leads backwards", key));
  return Reach{first, last, true};
}

PackageEntry ReadPackage(const std::string& key, const host::Value& fields) {
  RequireSafePackageName(key);
  ReachOf(key);
  const std::int64_t size = host::ParseInt64(ScalarText(fields["size"])).value_or(-1);
  if (size < 0 || size > kMaxPackageSize) throw host::ValueError(fmt::format("the package {} has no size", key));
  return {key, size, fields["md5"].AsText()};
}

}  // namespace

std::string VersionMap::SourceRoot() const {
  const std::string source = Source();
  return source.substr(0, source.size() - std::min(source.size(), kVersionFileName.size()));
}

VersionMap ParseVersionMap(std::string_view text) {
  VersionMap map{.entries = ReadTextTable(ParseConfigJson(text))};
  map.number = AssetsVersion::create(map[VersionMap::VersionNumStr]).getNum();
  if (map.Source().empty()) throw host::ValueError("the version map names no source");
  return map;
}

PackageList ParsePackageList(std::string_view text) {
  const host::Value document = ParseConfigJson(text);
  PackageList list;
  for (const auto& [key, fields] : document.AsMap()) list[key] = ReadPackage(key, fields);
  return list;
}

std::vector<std::string> ParseDeleteList(std::string_view text) {
  const host::Value document = ParseConfigJson(text);
  if (std::ranges::count(document.AsMap(), "delete", &host::Value::Map::value_type::first) == 0) {
    throw host::ValueError("the delete list has no key \"delete\"");
  }
  if (document["delete"].IsNil()) return {};
  std::vector<std::string> paths;
  for (const host::Value& path : document["delete"].AsList()) paths.push_back(path.AsText());
  return paths;
}

std::vector<PackageEntry> ChoosePackages(const PackageList& list, std::uint32_t from, std::uint32_t to) {
  std::map<std::uint32_t, std::pair<Reach, const PackageEntry*>> widest;
  for (const auto& [key, package] : list) {
    const std::optional<Reach> reach = ReachOf(key);
    if (!reach) continue;
    auto& [best, chosen] = widest[reach->first];
    if (chosen && std::pair(best.isRange, best.last) >= std::pair(reach->isRange, reach->last)) continue;
    best = *reach;
    chosen = &package;
  }

  std::vector<PackageEntry> chain;
  for (auto next = widest.upper_bound(from); next != widest.end() && next->first <= to;) {
    chain.push_back(*next->second.second);
    next = widest.upper_bound(next->second.first.last);
  }
  return chain;
}
