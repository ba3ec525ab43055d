#pragma once

#include <memory>
#include <optional>

#include "host/gui/fingers.h"
#include "host/scene/scene_object.h"

namespace host {

/// A drag and a pinch start, are updated and end; the other gestures are reported once, as ended.
enum class GesturePhase { Started, Updated, Ended };

enum class SwipeDirection { None, Right, Left, Up, Down };

/// One report of a gesture, shared with whoever receives it. Lengths are screen pixels. Main thread only.
class Gesture final : public Object {
 public:
  static void Describe(Type<Gesture>& type);

  GesturePhase phase = GesturePhase::Ended;
  int pointer = 0;
  /// For a pinch, midway between the fingers.
  Vector2 position;
  Vector2 start_position;
  /// Since the last report.
  Vector2 delta_move;
  /// How long the finger has been down, in seconds.
  float elapsed_time = 0;
  /// Of a pinch: the distance between the fingers, and how it has grown since the last report.
  float gap = 0;
  float gap_delta = 0;
  /// Of a swipe; pixels a second.
  float velocity = 0;
  SwipeDirection direction = SwipeDirection::None;
};

/// The base of the components that watch the fingers for one gesture. Each reports it by a message, with a `Gesture`,
/// to its `target` or else to its own object. Main thread only.
class GestureRecognizer : public Component {
 public:
  static void Describe(Type<GestureRecognizer>& type);

 protected:
  void OnEnable() override;
  void OnDisable() override;

  virtual void OnFinger(InputEvent::Kind change, const Finger& finger) = 0;

  static std::shared_ptr<Gesture> GestureOf(const Finger& finger, GesturePhase phase = GesturePhase::Ended);
  void Report(std::string_view message, const std::shared_ptr<Gesture>& gesture) const;

 private:
  Ref<SceneObject> target_;
  Subscription subscription_ = Subscription::None;
};

/// "OnDrag": one finger moves. A second one ends the drag.
class DragRecognizer final : public GestureRecognizer {
  void OnFinger(InputEvent::Kind change, const Finger& finger) override;

  std::optional<Finger> dragging_;
};

/// "OnPinch": the distance between two fingers changes.
class PinchRecognizer final : public GestureRecognizer {
  void OnFinger(InputEvent::Kind change, const Finger& finger) override;

  /// The last report of the pinch in progress.
  std::shared_ptr<Gesture> last_;
};

/// "OnTap": one finger comes and goes without moving, too briefly for a long press.
class TapRecognizer final : public GestureRecognizer {
  void OnFinger(InputEvent::Kind change, const Finger& finger) override;
};

/// "OnSwipe": one finger leaves the screen after a quick stroke.
class SwipeRecognizer final : public GestureRecognizer {
  void OnFinger(InputEvent::Kind change, const Finger& finger) override;
};

/// "OnLongPress": one finger has held still for a second.
class LongPressRecognizer final : public GestureRecognizer {
  void OnFinger(InputEvent::Kind change, const Finger& finger) override;
  void Update() override;

  bool reported_ = false;
};

/// "OnFingerUp": any finger leaves the screen.
class FingerUpRecognizer final : public GestureRecognizer {
  void OnFinger(InputEvent::Kind change, const Finger& finger) override;
};

}  // namespace host
