/*
 * Evaluates a gradient by interpolating colour and alpha separately, each over its own list of
 * keys, so the lists may differ in length and times.
 */
#include "host/motion/gradient.h"

#include <algorithm>

#include "host/base/type.h"

namespace host {
namespace {

template <class Key, class T>
T Interpolate(const std::vector<Key>& keys, T Key::*value, float time, T fallback) {
  if (keys.empty()) return fallback;
  const auto to = std::ranges::find_if(keys, [time](const Key& key) { return key.time > time; });
  if (to == keys.begin()) return (*to).*value;
  const Key& from = *std::prev(to);
  if (to == keys.end()) return from.*value;
  return Lerp(from.*value, (*to).*value, InverseLerp(from.time, to->time, time));
}

}  // namespace

void Gradient::ColorKey::Describe(Type<ColorKey>& type) {
  type.Authored("time", &ColorKey::time);
  type.Authored("color", &ColorKey::color);
}

void Gradient::AlphaKey::Describe(Type<AlphaKey>& type) {
  type.Authored("time", &AlphaKey::time);
  type.Authored("alpha", &AlphaKey::alpha);
}

void Gradient::Describe(Type<Gradient>& type) {
  type.Authored("colorKeys", &Gradient::color_keys);
  type.Authored("alphaKeys", &Gradient::alpha_keys);
}

Color Gradient::Evaluate(float time) const {
  Color color = Interpolate(color_keys, &ColorKey::color, time, kWhite);
  color.a = Interpolate(alpha_keys, &AlphaKey::alpha, time, color.a);
  return color;
}

}  // namespace host
