#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace com::quorra::utils {

/// The three-part version of the package updater and the extra packages. Versions compare by their integer forms. Every
/// failure is a `std::invalid_argument`. Any thread.
class AssetsVersion {
 public:
  /// The second and third parts are below 1000.
  AssetsVersion(std::uint32_t v1, std::uint32_t v2, std::uint32_t v3);

  static AssetsVersion create(std::uint32_t v1, std::uint32_t v2, std::uint32_t v3) { return {v1, v2, v3}; }
  static AssetsVersion create(std::string_view text);
  static AssetsVersion create(std::uint32_t num);

  static std::string numToVersionString(std::uint32_t num) { return create(num).ToString(); }
  /// True for an unsigned 32-bit number; anything else is thrown.
  static bool testV(std::string_view text);

  std::uint32_t v1() const { return _v1; }
  std::uint32_t v2() const { return _v2; }
  std::uint32_t v3() const { return _v3; }

  /// Wraps for a first part above 4294.
  std::uint32_t getNum() const { return (_v1 * kPartLimit + _v2) * kPartLimit + _v3; }
  std::string ToString() const;

 private:
  static constexpr std::uint32_t kPartLimit = 1000;

  std::uint32_t _v1;
  std::uint32_t _v2;
  std::uint32_t _v3;
};

}  // namespace com::quorra::utils
