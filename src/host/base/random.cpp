#include "host/base/random.h"

#include "host/base/type.h"
#include "host/base/world.h"

namespace host {

void Random::Describe(Type<Random>& type) {
  type.Static("Seed", &Seed);
  type.Static("Range", &Range);
  type.Static("RangeInt", &RangeInt);
}

void Random::Seed(int seed) { World::Get<Random>().engine_.seed(static_cast<unsigned>(seed)); }

// The standard distributions differ from library to library, so the draws are scaled by hand.
float Random::Range(float from, float to) {
  const double share = static_cast<double>(World::Get<Random>().engine_()) / std::mt19937::max();
  return static_cast<float>(std::lerp(double{from}, double{to}, share));
}

int Random::RangeInt(int first, int end) {
  if (end <= first) return first;
  const std::uint64_t count = std::int64_t{end} - first;
  return static_cast<int>(first + (World::Get<Random>().engine_() * count >> std::mt19937::word_size));
}

}  // namespace host
