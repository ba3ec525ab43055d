#pragma once

#include "host/base/game_time.h"

namespace Corvane::Cutscence {

/// The progress of a fade, in game time. Main thread only.
class FadeClock {
 public:
  void Start(float delay) {
    _delay = delay;
    _currentTime = 0;
    _started = true;
  }

  bool IsRunning() const { return _started; }

  /// Counts this frame and gives the share of the delay that has passed. The last tick lies just beyond 1, and a fade
  /// that takes no time has one tick of exactly 1.
  float Tick() {
    _currentTime += host::Time::DeltaTime();
    _started = _delay > 0 && _currentTime <= _delay;
    return _delay > 0 ? _currentTime / _delay : 1;
  }

 private:
  float _delay = 0;
  float _currentTime = 0;
  bool _started = false;
};

}  // namespace Corvane::Cutscence
