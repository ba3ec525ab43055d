/*
 * Keeps clips under state names and starts them on a mixer that does the timing and blending. The
 * name lives here, while the mixer gets its own share of the clip.
 */
#include "host/motion/clip_player.h"

#include <fmt/core.h>

#include "host/base/type.h"

namespace host {

void ClipPlayer::Describe(Type<ClipPlayer>& type) {
  type.Property("StateCount", &ClipPlayer::StateCount);
  type.Property("CurrentState", &ClipPlayer::CurrentState);
  type.Method("AddClip", &ClipPlayer::AddClip);
  type.Method("Play", &ClipPlayer::Play);
  type.Method("CrossFade", &ClipPlayer::CrossFade);
}

// A playback already started from a replaced state runs on with its former clip; only the next
// start takes the new one.
void ClipPlayer::AddClip(std::shared_ptr<AnimationClip> clip, std::string state) {
  states_.insert_or_assign(std::move(state), std::move(clip));
}

void ClipPlayer::CrossFade(std::string_view state, float seconds) {
  const auto found = states_.find(state);
  // Thrown before anything changes, so an unknown name leaves the current state and its playback
  // alone.
  if (found == states_.end()) throw std::invalid_argument(fmt::format("there is no state '{}'", state));
  current_ = found->first;
  mixer_.Start(0, found->second, seconds);
}

}  // namespace host
