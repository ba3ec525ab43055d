/*
 * Holds the screen's measures and settings in the world's one `Screen`, read and written through
 * static methods. `SetSize` is the one setter that checks its input, which lets other code divide
 * by the width and height.
 */
#include "host/device/screen.h"

#include <fmt/core.h>

#include "host/base/type.h"
#include "host/base/world.h"

namespace host {

void Screen::Describe(Type<Screen>& type) {
  type.StaticProperty("Width", &Width);
  type.StaticProperty("Height", &Height);
  type.StaticProperty("Dpi", &Dpi);
  type.StaticProperty("SafeArea", &SafeArea);
}

int Screen::Width() { return World::Get<Screen>().width_; }

int Screen::Height() { return World::Get<Screen>().height_; }

void Screen::SetSize(int width, int height) {
  // The smaller side is held to the lower limit and the larger to the upper, before either is
  // stored: 0x720 throws and the old size stays.
  if (std::min(width, height) < 1 || std::max(width, height) > kLargestSide) {
    throw std::invalid_argument(fmt::format("a screen cannot be {}x{}", width, height));
  }
  World::Get<Screen>().width_ = width;
  World::Get<Screen>().height_ = height;
}

float Screen::Dpi() { return World::Get<Screen>().dpi_; }

void Screen::SetDpi(float dpi) { World::Get<Screen>().dpi_ = dpi; }

Rect Screen::SafeArea() {
  // The whole screen is worked out at each call and so follows `SetSize`; an area that was set
  // stays as it is.
  return World::Get<Screen>().safe_area_.value_or(Rect::FromCorners({}, Vector2(Width(), Height())));
}

void Screen::SetSafeArea(std::optional<Rect> area) { World::Get<Screen>().safe_area_ = area; }

bool Screen::NeverSleeps() { return World::Get<Screen>().never_sleeps_; }

void Screen::SetNeverSleeps(bool never_sleeps) { World::Get<Screen>().never_sleeps_ = never_sleeps; }

}  // namespace host
