/*
 * Queues what the static calls report and raises it to listeners once a frame, in the input phase.
 * The calls and the two events all reach the one instance that the world holds, so they share a
 * single queue.
 */
#include "host/graphics/player_input.h"

#include "host/base/log.h"
#include "host/base/world.h"
#include "host/scene/frame_loop.h"

namespace host {

using Kind = InputEvent::Kind;

PlayerInput::PlayerInput() {
  FrameLoop::Subscribe(FramePhase::Input, [this] { Deliver(); });
}

void PlayerInput::Press(Vector2 position, int pointer) { Put({Kind::Press, pointer, position}); }

void PlayerInput::Move(Vector2 position, int pointer) { Put({Kind::Move, pointer, position}); }

void PlayerInput::Release(Vector2 position, int pointer) { Put({Kind::Release, pointer, position}); }

void PlayerInput::Scroll(Vector2 position, Vector2 notches) { Put({Kind::Scroll, kMousePointer, position, notches}); }

void PlayerInput::TypeText(std::string text) { Put({.kind = Kind::Text, .text = std::move(text)}); }

void PlayerInput::PressKey(Key key) { Put({.kind = Kind::Key, .key = key}); }

Event<>& PlayerInput::Polling() { return World::Get<PlayerInput>().polling_; }

Event<const InputEvent&>& PlayerInput::Received() { return World::Get<PlayerInput>().received_; }

void PlayerInput::Put(InputEvent event) { World::Get<PlayerInput>().pending_.push_back(std::move(event)); }

// Polling comes first, so what a device puts in there still goes out this frame. The queue is
// emptied before the loop: an event that a listener puts in waits for the next frame and cannot
// disturb the iteration.
void PlayerInput::Deliver() {
  polling_.Raise();
  for (const InputEvent& event : std::exchange(pending_, {})) LogExceptions([&] { received_.Raise(event); });
}

}  // namespace host
