#include "update/utils/assets_version.h"

#include <stdexcept>
#include <utility>

#include <fmt/core.h>

#include "host/base/text.h"

namespace com::quorra::utils {
namespace {

std::uint32_t ParsePart(std::string_view text) {
  const std::optional<std::int64_t> number = host::ParseInt64(text);
  if (!number || !std::in_range<std::uint32_t>(*number)) {
    throw std::invalid_argument(fmt::format("'{}' is not an unsigned 32-bit number", text));
  }
  return static_cast<std::uint32_t>(*number);
}

}  // namespace

AssetsVersion::AssetsVersion(std::uint32_t v1, std::uint32_t v2, std::uint32_t v3) : _v1(v1), _v2(v2), _v3(v3) {
  if (v2 >= kPartLimit) throw std::invalid_argument("parm @v2 must < 1000 !!!");
  if (v3 >= kPartLimit) throw std::invalid_argument("parm @v3 must < 1000 !!!");
}

AssetsVersion AssetsVersion::create(std::string_view text) {
  const auto malformed = [&] { return std::invalid_argument(fmt::format("Version format is not correct!!!{}", text)); };
  const auto minor = [&](std::string_view part) {
    const std::uint32_t value = ParsePart(part);
    if (value >= kPartLimit) throw malformed();
    return value;
  };
  const std::vector<std::string_view> parts = host::Split(text, '.');
  if (parts.size() != 3) throw malformed();
  return {ParsePart(parts[0]), minor(parts[1]), minor(parts[2])};
}

AssetsVersion AssetsVersion::create(std::uint32_t num) {
  return {num / kPartLimit / kPartLimit, num / kPartLimit % kPartLimit, num % kPartLimit};
}

bool AssetsVersion::testV(std::string_view text) {
  ParsePart(text);
  return true;
}

std::string AssetsVersion::ToString() const { return fmt::format("{}.{}.{}", _v1, _v2, _v3); }

}  // namespace com::quorra::utils
