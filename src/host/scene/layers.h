#pragma once

#include <optional>
#include <string_view>

// A layer is a number from 0 to 31; a mask has one bit for each.
namespace host {

inline constexpr int kDefaultLayer = 0;
inline constexpr int kUILayer = 5;
inline constexpr int kLayerCount = 32;
inline constexpr int kAllLayers = -1;

constexpr bool InMask(int layer, int mask) { return (static_cast<unsigned>(mask) >> layer & 1) != 0; }

/// Only these two layers have names.
constexpr std::optional<int> LayerNamed(std::string_view name) {
  if (name == "Default") return kDefaultLayer;
  if (name == "UI") return kUILayer;
  return std::nullopt;
}

}  // namespace host
