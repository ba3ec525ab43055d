/*
 * Keeps a list of the pointers that are down and raises `Changed` as they come, move and go. A
 * pointer enters the list in `Press`, if the filter agrees, and input for one that is not listed
 * is ignored.
 */
#include "host/gui/fingers.h"

#include "host/base/game_time.h"
#include "host/base/world.h"

namespace host {
namespace {

using Kind = InputEvent::Kind;

constexpr float kStillPixels = 10;

}  // namespace

float Finger::SecondsDown() const { return static_cast<float>(Time::UnscaledNow() - start_time); }

Fingers::Fingers() {
  PlayerInput::Received().Add([this](const InputEvent& input) { OnInput(input); });
}

Fingers& Fingers::Current() { return World::Get<Fingers>(); }

void Fingers::SetFilter(Filter filter) { Current().filter_ = std::move(filter); }

void Fingers::OnInput(const InputEvent& input) {
  if (input.kind == Kind::Press) return Press(input);
  const auto finger = std::ranges::find(down_, input.pointer, &Finger::pointer);
  if (finger == down_.end() || (input.kind != Kind::Move && input.kind != Kind::Release)) return;

  finger->delta = input.position - std::exchange(finger->position, input.position);
  // Sticky: a finger that moves 15 pixels away and returns stays strayed. Exactly 10 is still
  // holding still.
  finger->strayed = finger->strayed || glm::distance(finger->start, finger->position) > kStillPixels;
  // A release that also moved is raised as a move first.
  if (finger->delta != Vector2()) Changed.Raise(Kind::Move, *finger);
  if (input.kind != Kind::Release) return;
  // Copied, because erasing invalidates the iterator and listeners must find the finger gone.
  const Finger released = *finger;
  down_.erase(finger);
  Changed.Raise(Kind::Release, released);
}

void Fingers::Press(const InputEvent& input) {
  // Ends a press whose release went missing.
  if (const auto stale = std::ranges::find(down_, input.pointer, &Finger::pointer); stale != down_.end()) {
    // Marked so that the forced release does not pass for a tap.
    stale->strayed = true;
    OnInput({Kind::Release, input.pointer, stale->position});
  }
  // Called through a copy, so a filter may replace itself while it runs.
  if (const Filter filter = filter_; filter && !filter(input.pointer, input.position)) return;
  down_.push_back({.pointer = input.pointer,
                   .start = input.position,
                   .position = input.position,
                   .start_time = Time::UnscaledNow()});
  // Marks both fingers when a second lands, and the mark outlasts the other's release.
  for (Finger& finger : down_) finger.accompanied = finger.accompanied || down_.size() > 1;
  Changed.Raise(Kind::Press, down_.back());
}

}  // namespace host
