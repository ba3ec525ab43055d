#pragma once

#include <cstdint>
#include <string_view>

namespace host {

using SoundId = std::uint32_t;

/// The sound engine's id of a name: the 32-bit FNV-1 hash of its lower-case form.
constexpr SoundId SoundIdOf(std::string_view name) {
  constexpr SoundId kOffsetBasis = 2166136261;
  constexpr SoundId kPrime = 16777619;
  SoundId hash = kOffsetBasis;
  for (const char c : name) hash = hash * kPrime ^ static_cast<unsigned char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  return hash;
}

}  // namespace host
