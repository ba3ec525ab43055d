#pragma once

#include <random>

#include "host/base/object.h"

namespace host {

/// The generator that the game shares. One seed gives one sequence, on every machine; until a seed is set, each run has
/// its own. Not for secrets. Main thread only.
class Random {
 public:
  static void Describe(Type<Random>& type);

  static void Seed(int seed);
  /// Between the two, both included, in either order.
  static float Range(float from, float to);
  /// From `first` up to, and not including, `end`; `first` when nothing lies between them.
  static int RangeInt(int first, int end);

 private:
  std::mt19937 engine_{std::random_device()()};
};

}  // namespace host
