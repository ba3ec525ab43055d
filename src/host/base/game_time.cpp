/*
 * Keeps one `Time` object in the `World` and answers the static getters from it. `BeginFrame`
 * moves the frame clocks on, then `NextFixedStep` is called until it returns false, moving a
 * separate fixed clock up towards game time. Between a true and the final false, `DeltaTime` gives
 * the step's length instead of the frame's.
 */
#include "host/base/game_time.h"

#include <algorithm>

#include "host/base/type.h"
#include "host/base/world.h"

namespace host {
namespace {

/// A stall longer than this is not caught up with, or its fixed steps would stall the next frame too.
constexpr float kLongestFrame = 1.0f / 3;
constexpr float kLargestScale = 100;

Time& Clock() { return World::Get<Time>(); }

}  // namespace

void Time::Describe(Type<Time>& type) {
  type.StaticProperty("Now", &Now);
  type.StaticProperty("UnscaledNow", &UnscaledNow);
  type.StaticProperty("SinceSceneLoad", &SinceSceneLoad);
  type.StaticProperty("RealTime", &RealTime);
  type.StaticProperty("DeltaTime", &DeltaTime);
  type.StaticProperty("UnscaledDeltaTime", &UnscaledDeltaTime);
  type.StaticProperty("FixedDeltaTime", &FixedDeltaTime);
  type.StaticProperty("FrameCount", &FrameCount);
  type.StaticProperty("TimeScale", &TimeScale, &SetTimeScale);
}

double Time::Now() { return Clock().now_; }

double Time::UnscaledNow() { return Clock().unscaled_now_; }

double Time::SinceSceneLoad() { return Clock().now_ - Clock().scene_load_; }

// Read from a steady clock on each call, so it moves within a frame and ignores changes to the
// system's time.
double Time::RealTime() {
  const auto start = Clock().start_;
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

float Time::DeltaTime() { return Clock().in_fixed_step_ ? FixedDeltaTime() : Clock().delta_; }

float Time::UnscaledDeltaTime() { return Clock().unscaled_delta_; }

int Time::FrameCount() { return Clock().frame_count_; }

float Time::TimeScale() { return Clock().scale_; }

void Time::SetTimeScale(float scale) {
  // Written as a negated range so that not-a-number, which fails both comparisons, is refused too.
  if (!(scale >= 0 && scale <= kLargestScale)) throw std::invalid_argument("the time scale must lie in 0 to 100");
  Clock().scale_ = scale;
}

void Time::BeginFrame(float unscaled_seconds) {
  Time& clock = Clock();
  ++clock.frame_count_;
  clock.unscaled_delta_ = unscaled_seconds;
  clock.unscaled_now_ += unscaled_seconds;
  // The cap applies before the scale and to game time only: a stall of 2 s at scale 0.5 adds 2 s
  // to the unscaled clock but 1/6 s here.
  clock.delta_ = std::min(unscaled_seconds, kLongestFrame) * clock.scale_;
  clock.now_ += clock.delta_;
}

bool Time::NextFixedStep() {
  Time& clock = Clock();
  // What is left over carries into later frames: with game time at 0.05 the steps end at 0.02 and
  // 0.04, and the remaining 0.01 waits.
  clock.in_fixed_step_ = clock.fixed_now_ + FixedDeltaTime() <= clock.now_;
  if (clock.in_fixed_step_) clock.fixed_now_ += FixedDeltaTime();
  return clock.in_fixed_step_;
}

void Time::MarkSceneLoad() { Clock().scene_load_ = Clock().now_; }

}  // namespace host
