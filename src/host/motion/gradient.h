#pragma once

#include <vector>

#include "host/base/maths.h"
#include "host/base/object.h"

namespace host {

/// A colour that changes from 0 to 1, in straight lines between its keys and level beyond them. A plain value; any
/// thread.
struct Gradient {
  struct ColorKey {
    static void Describe(Type<ColorKey>& type);

    float time = 0;
    Color color;
  };

  struct AlphaKey {
    static void Describe(Type<AlphaKey>& type);

    float time = 0;
    float alpha = 1;
  };

  static void Describe(Type<Gradient>& type);

  /// White without colour keys. Without alpha keys the alpha is that of the colour keys.
  Color Evaluate(float time) const;

  /// Each in the order of its times.
  std::vector<ColorKey> color_keys;
  std::vector<AlphaKey> alpha_keys;
};

}  // namespace host
