#pragma once

#include <algorithm>
#include <concepts>
#include <cstddef>
#include <stdexcept>
#include <string_view>

// What the two byte containers share.
namespace ZephonEngine::buffers {

/// Sizes reach the scripts as 32-bit numbers.
inline constexpr std::size_t kMaxCapacity = std::size_t{1} << 30;

inline std::size_t CheckedCapacity(std::size_t capacity) {
  if (capacity > kMaxCapacity) throw std::length_error("the buffer would be too large");
  return capacity;
}

/// A first capacity, as a script asks for it.
inline std::size_t RequestedCapacity(int length) {
  if (length <= 0) throw std::invalid_argument("the length must be positive");
  return CheckedCapacity(length);
}

/// The capacity, doubled until it holds `needed` bytes.
inline std::size_t Doubled(std::size_t capacity, std::size_t needed) {
  while (capacity < needed) capacity = std::max<std::size_t>(capacity * 2, 1);
  return CheckedCapacity(capacity);
}

template <std::unsigned_integral T>
T FromBigEndian(std::string_view bytes) {
  T value = 0;
  for (const unsigned char byte : bytes) value = static_cast<T>(value << 8 | byte);
  return value;
}

}  // namespace ZephonEngine::buffers
