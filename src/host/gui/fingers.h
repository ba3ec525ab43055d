#pragma once

#include <functional>
#include <span>
#include <vector>

#include "host/graphics/player_input.h"

namespace host {

/// A pointer that is down. Positions are screen pixels, times unscaled seconds.
struct Finger {
  int pointer = 0;
  Vector2 start;
  Vector2 position;
  /// Since its last event.
  Vector2 delta;
  double start_time = 0;
  /// It has been further from its start than a finger that means to hold still would be.
  bool strayed = false;
  /// Another has been down together with it.
  bool accompanied = false;

  float SecondsDown() const;
};

/// The pointers that gestures are made of: those that the filter lets through, the mouse among them. Main thread only.
class Fingers {
 public:
  /// Is asked once, as a pointer goes down at a screen point. What it refuses takes part in no gesture.
  using Filter = std::function<bool(int pointer, Vector2 position)>;

  Fingers();

  static Fingers& Current();

  /// An empty one lets everything through.
  static void SetFilter(Filter filter);

  /// The oldest first.
  std::span<const Finger> Down() const { return down_; }

  /// Raised with `Press`, `Move` or `Release`. A finger that is released has already left `Down`.
  Event<InputEvent::Kind, const Finger&> Changed;

 private:
  void OnInput(const InputEvent& input);
  void Press(const InputEvent& input);

  Filter filter_;
  std::vector<Finger> down_;
};

}  // namespace host
