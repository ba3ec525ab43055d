#pragma once

#include <algorithm>

#include "host/base/codec.h"
#include "host/base/maths.h"

/// The points of a mesh that is laid out in rows: `x` in each row, and `y` rows. Content writes it like a vector. A
/// plain value; any thread.
struct GridSize {
  /// With fewer points a side has no length.
  static constexpr int kFewest = 2;
  /// Keeps a slip in the content from taking all the memory.
  static constexpr int kMost = 1024;

  /// The four points around a cell: `a` and `b` in one row, `c` and `d` in the next.
  struct Quad {
    int a, b, c, d;
  };

  bool operator==(const GridSize&) const = default;

  GridSize Clamped(int fewest = kFewest, int most = kMost) const {
    return {std::clamp(x, fewest, most), std::clamp(y, fewest, most)};
  }

  // The rest need a clamped size.
  int PointCount() const { return x * y; }
  /// Where a point lies, from 0 to 1 on each axis.
  host::Vector2 Share(int point) const { return host::Vector2(point % x, point / x) / host::Vector2(x - 1, y - 1); }
  bool OnBorder(int point) const {
    return point < x || point >= PointCount() - x || point % x == 0 || point % x == x - 1;
  }

  int QuadCount() const { return (x - 1) * (y - 1); }
  /// Row by row.
  Quad QuadAt(int index) const {
    const int a = index + index / (x - 1);
    return {a, a + 1, a + x, a + x + 1};
  }

  int x = 0;
  int y = 0;
};

template <>
struct host::Codec<GridSize> {
  static void Read(const Input& input, GridSize& size) {
    const auto pair = host::Read<Vector2>(input);
    size = {TruncateToInt(pair.x), TruncateToInt(pair.y)};
  }
  static void Write(Output& output, GridSize size) { host::Write(output, Vector2(size.x, size.y)); }
};
