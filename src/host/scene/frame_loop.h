#pragma once

#include <array>

#include "host/base/event.h"

namespace host {

/// The points of a frame at which the host's other parts do their work. The whole order:
///
///     posted actions, Input, first-frame callbacks, fixed steps, updates, routines, Animators, Timelines, Tweens,
///     Particles, late updates, Cameras, Layout, Draw, end-of-frame routines, deferred destruction, End.
enum class FramePhase { Input, Animators, Timelines, Tweens, Particles, Cameras, Layout, Draw, End, kCount };

/// Runs frames. Pacing them is the caller's business. Main thread only.
class FrameLoop {
 public:
  /// The length of a frame when there is no display to keep time with.
  static constexpr float kHeadlessStep = 1.0f / 60;

  /// Throws `std::logic_error` when called from inside a frame.
  static void RunFrame(float unscaled_seconds = kHeadlessStep);

  /// A service subscribes when it is made, and may capture `this` if it lives as long as the world. What a handler
  /// throws is logged, and the other handlers still run.
  static Subscription Subscribe(FramePhase phase, std::function<void()> handler);
  static void Unsubscribe(FramePhase phase, Subscription subscription);

 private:
  void Raise(FramePhase phase) { phases_[static_cast<int>(phase)].Raise(); }

  std::array<Event<>, static_cast<int>(FramePhase::kCount)> phases_;
  bool in_frame_ = false;
};

}  // namespace host
