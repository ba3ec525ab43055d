#pragma once

#include <optional>

#include "host/base/maths.h"
#include "host/base/object.h"

namespace host {

/// The phone's screen, in pixels from the bottom left. Main thread only.
class Screen {
 public:
  static constexpr int kLargestSide = 16384;

  static void Describe(Type<Screen>& type);

  static int Width();
  static int Height();
  /// Throws `std::invalid_argument` for a side outside 1 to `kLargestSide`.
  static void SetSize(int width, int height);

  static float Dpi();
  static void SetDpi(float dpi);

  /// The part that no notch or rounded corner hides: the whole screen unless one has been set.
  static Rect SafeArea();
  static void SetSafeArea(std::optional<Rect> area);

  static bool NeverSleeps();
  static void SetNeverSleeps(bool never_sleeps);

 private:
  int width_ = 1280;
  int height_ = 720;
  float dpi_ = 320;
  std::optional<Rect> safe_area_;
  bool never_sleeps_ = false;
};

}  // namespace host
