#pragma once

#include <chrono>

#include "host/base/object.h"

namespace host {

/// The clocks, in seconds. All but `RealTime` stand still for the length of a frame. Main thread only.
class Time {
 public:
  static void Describe(Type<Time>& type);

  /// Game time: scaled seconds since start-up.
  static double Now();
  static double UnscaledNow();
  /// Game time since the last scene was loaded in single mode.
  static double SinceSceneLoad();
  /// Wall-clock seconds since start-up.
  static double RealTime();

  /// The scaled length of this frame; inside a fixed step, the length of the step.
  static float DeltaTime();
  static float UnscaledDeltaTime();
  static constexpr float FixedDeltaTime() { return 0.02f; }
  static int FrameCount();

  static float TimeScale();
  /// Throws `std::invalid_argument` unless the scale lies in 0 to 100.
  static void SetTimeScale(float scale);

  // For the frame loop and the scene loader.
  static void BeginFrame(float unscaled_seconds);
  /// Enters the next fixed step that is due; false, and out of the steps, once they have caught up with game time.
  static bool NextFixedStep();
  static void MarkSceneLoad();

 private:
  const std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
  double now_ = 0;
  double unscaled_now_ = 0;
  double fixed_now_ = 0;
  double scene_load_ = 0;
  float delta_ = 0;
  float unscaled_delta_ = 0;
  float scale_ = 1;
  int frame_count_ = 0;
  bool in_fixed_step_ = false;
};

}  // namespace host
