/*
 * Recognizers that turn changes of the fingers into messages. While enabled, each listens to
 * `Fingers`, decides from the finger's path, time and company whether its gesture applies, and
 * reports a `Gesture` to its target. Drag and pinch keep state between changes, long press polls
 * each update, and the rest decide at the release.
 */
#include "host/gui/gestures.h"

#include "host/base/type.h"
#include "host/scene/frame_loop.h"

namespace host {
namespace {

using Kind = InputEvent::Kind;

constexpr float kLongPressSeconds = 1;
constexpr float kLeastSwipePixels = 40;
constexpr float kLeastSwipeVelocity = 300;

SwipeDirection DirectionOf(Vector2 move) {
  // A tie counts as horizontal, so (30, -30) is Right. Positive y is up.
  if (std::abs(move.x) >= std::abs(move.y)) return move.x > 0 ? SwipeDirection::Right : SwipeDirection::Left;
  return move.y > 0 ? SwipeDirection::Up : SwipeDirection::Down;
}

bool IsStillAndAlone(const Finger& finger) { return !finger.strayed && !finger.accompanied; }

}  // namespace

void Gesture::Describe(Type<Gesture>& type) {
  type.Property("Phase", &Gesture::phase);
  type.Property("Pointer", &Gesture::pointer);
  type.Property("Position", &Gesture::position);
  type.Property("StartPosition", &Gesture::start_position);
  type.Property("DeltaMove", &Gesture::delta_move);
  type.Property("TotalMove", [](const Gesture& self) { return self.position - self.start_position; });
  type.Property("ElapsedTime", &Gesture::elapsed_time);
  type.Property("Gap", &Gesture::gap);
  type.Property("GapDelta", &Gesture::gap_delta);
  type.Property("Velocity", &Gesture::velocity);
  type.Property("Direction", &Gesture::direction);
}

void GestureRecognizer::Describe(Type<GestureRecognizer>& type) {
  type.Authored("target", &GestureRecognizer::target_);
}

void GestureRecognizer::OnEnable() {
  subscription_ = Fingers::Current().Changed.Add(Guarded(this, &GestureRecognizer::OnFinger));
}

void GestureRecognizer::OnDisable() { Fingers::Current().Changed.Remove(subscription_); }

std::shared_ptr<Gesture> GestureRecognizer::GestureOf(const Finger& finger, GesturePhase phase) {
  auto gesture = std::make_shared<Gesture>();
  gesture->phase = phase;
  gesture->pointer = finger.pointer;
  gesture->position = finger.position;
  gesture->start_position = finger.start;
  // The last movement was already raised as a move, so an ended gesture carries none; otherwise a
  // receiver adding up the deltas would count it twice.
  if (phase != GesturePhase::Ended) gesture->delta_move = finger.delta;
  gesture->elapsed_time = finger.SecondsDown();
  return gesture;
}

void GestureRecognizer::Report(std::string_view message, const std::shared_ptr<Gesture>& gesture) const {
  // An empty target means the recognizer's own object.
  const Value argument(gesture.get());
  (target_ ? *target_ : Owner()).SendMessage(message, ValueInput(argument));
}

void DragRecognizer::OnFinger(Kind change, const Finger& finger) {
  // One that was in progress when this was disabled is long over.
  if (change == Kind::Press && !finger.accompanied) dragging_.reset();
  // Once a second finger has landed, neither can drag again until it is lifted and pressed alone.
  if (change == Kind::Move && finger.strayed && !finger.accompanied) {
    // Stores the newest state and tells, by whether one was there before, if the drag was already
    // running.
    const bool started = std::exchange(dragging_, finger).has_value();
    const auto gesture = GestureOf(finger, started ? GesturePhase::Updated : GesturePhase::Started);
    // The first report covers the whole way from the start, including the pixels spent before the
    // finger counted as strayed. Starting at 12 pixels and then moving 5 gives deltas of 12 and 5,
    // which add up to the full 17.
    if (!started) gesture->delta_move = finger.position - finger.start;
    Report("OnDrag", gesture);
  } else if (const std::optional<Finger> ended = std::exchange(dragging_, std::nullopt)) {
    // Reports the stored finger, since `finger` may be the second one, whose landing ended the
    // drag.
    Report("OnDrag", GestureOf(*ended));
  }
}

void PinchRecognizer::OnFinger(Kind change, const Finger& finger) {
  const std::span<const Finger> down = Fingers::Current().Down();
  // Any finger that lands or leaves ends the pinch. Its middle and gap come from the last report,
  // because `finger` is a single finger.
  if (change != Kind::Move) {
    const std::shared_ptr<Gesture> last = std::exchange(last_, nullptr);
    if (!last) return;
    const auto gesture = GestureOf(finger);
    gesture->position = last->position;
    gesture->start_position = last->start_position;
    gesture->gap = last->gap;
    return Report("OnPinch", gesture);
  }
  // Either finger may start the pinch, once it has strayed from where it landed.
  if (down.size() != 2 || !finger.strayed) return;
  const auto gesture = GestureOf(finger, last_ ? GesturePhase::Updated : GesturePhase::Started);
  gesture->position = (down[0].position + down[1].position) / 2.0f;
  gesture->start_position = (down[0].start + down[1].start) / 2.0f;
  gesture->gap = glm::distance(down[0].position, down[1].position);
  // The first report compares with the gap at landing, later ones with the last report. Fingers
  // that landed 100 apart and are reported at 112 and then 120 give 12 and then 8.
  gesture->gap_delta = gesture->gap - (last_ ? last_->gap : glm::distance(down[0].start, down[1].start));
  last_ = gesture;
  Report("OnPinch", gesture);
}

void TapRecognizer::OnFinger(Kind change, const Finger& finger) {
  // The time limit is the one at which a long press begins, so one press cannot be both.
  if (change == Kind::Release && IsStillAndAlone(finger) && finger.SecondsDown() < kLongPressSeconds) {
    Report("OnTap", GestureOf(finger));
  }
}

void SwipeRecognizer::OnFinger(Kind change, const Finger& finger) {
  if (change != Kind::Release || finger.accompanied) return;
  const Vector2 move = finger.position - finger.start;
  // The average over the whole press: 60 pixels in 0.15 seconds is 400 a second and passes, in 0.5
  // seconds 120 and fails. The lower bound on the time avoids dividing by zero.
  const float velocity = glm::length(move) / std::max(finger.SecondsDown(), FrameLoop::kHeadlessStep);
  if (glm::length(move) < kLeastSwipePixels || velocity < kLeastSwipeVelocity) return;
  const auto gesture = GestureOf(finger);
  gesture->velocity = velocity;
  gesture->direction = DirectionOf(move);
  Report("OnSwipe", gesture);
}

void LongPressRecognizer::OnFinger(Kind change, const Finger&) {
  if (change == Kind::Press) reported_ = false;
}

// Polled, because a finger that holds still raises no change.
void LongPressRecognizer::Update() {
  const std::span<const Finger> down = Fingers::Current().Down();
  if (reported_ || down.empty() || !IsStillAndAlone(down[0]) || down[0].SecondsDown() < kLongPressSeconds) return;
  // Keeps the report to one per press; the next press of any finger clears it.
  reported_ = true;
  Report("OnLongPress", GestureOf(down[0]));
}

void FingerUpRecognizer::OnFinger(Kind change, const Finger& finger) {
  if (change == Kind::Release) Report("OnFingerUp", GestureOf(finger));
}

}  // namespace host
