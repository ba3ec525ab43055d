#pragma once

#include <string>
#include <string_view>

#include "host/base/routine.h"
#include "host/scene/scene_object.h"

namespace host {

/// Plays the player, for input files and tests: it works the screen with one finger and the keyboard, over frames and
/// through the real hit test, so what covers a control gets the touch in its place. Main thread only.
///
/// Each action is a routine that ends once the game has received all of it. One that takes a name first waits until an
/// object of that name is showing.
class ScriptedPlayer {
 public:
  /// An object of that name that is active, on a shown canvas or in view of the main camera, at least partly on the
  /// screen, and neither scaled nor faded to nothing. One that a finger can reach is preferred. Null when there is
  /// none.
  static SceneObject* FindShowing(std::string_view name);
  /// Where a finger goes to touch the object: the middle of what is on the screen of it.
  static Vector2 TouchPoint(const SceneObject& object);

  static Routine Wait(std::string name);
  static Routine Tap(std::string name);
  /// By that many pixels, right and up. The finger comes to rest before it lifts, so nothing is flung.
  static Routine Drag(std::string name, Vector2 distance);
  /// Taps the object, types the text and presses Enter.
  static Routine Type(std::string name, std::string text);

  static Routine TapAt(Vector2 point);
  static Routine DragFrom(Vector2 point, Vector2 distance);
};

}  // namespace host
