#pragma once

#include <functional>
#include <string>
#include <vector>

#include "host/base/event.h"
#include "host/base/maths.h"

namespace host {

/// The pointer that the mouse is. Fingers count from 0.
inline constexpr int kMousePointer = -1;

/// The keys that edit a text without being characters.
enum class Key { Backspace, Delete, Left, Right, Home, End, Enter };

/// One thing that the player did.
struct InputEvent {
  enum class Kind { Press, Move, Release, Scroll, Text, Key };

  Kind kind;
  int pointer = 0;
  /// In screen pixels.
  Vector2 position;
  /// In notches of the wheel, up and right.
  Vector2 scroll;
  std::string text;
  Key key = Key::Enter;
};

/// The way in for all that the player does, whether it comes from the window, an input file or a test. What is put in
/// arrives, in order, at the start of the next frame. Main thread only.
class PlayerInput {
 public:
  PlayerInput();

  static void Press(Vector2 position, int pointer = 0);
  static void Move(Vector2 position, int pointer = 0);
  static void Release(Vector2 position, int pointer = 0);
  static void Scroll(Vector2 position, Vector2 notches);
  static void TypeText(std::string text);
  static void PressKey(Key key);

  /// Raised ahead of each frame's deliveries, for a device to put in what it has.
  static Event<>& Polling();
  static Event<const InputEvent&>& Received();

 private:
  static void Put(InputEvent event);
  void Deliver();

  std::vector<InputEvent> pending_;
  Event<> polling_;
  Event<const InputEvent&> received_;
};

}  // namespace host
