/*
 * Lists an animation clip's authored fields and, once they are loaded, checks them, sorts the
 * events and stretches the length to reach the last key and event.
 */
#include "host/motion/animation_clip.h"

#include <algorithm>

#include "host/base/type.h"

namespace host {

void AnimationClip::Track::Describe(Type<Track>& type) {
  type.Authored("path", &Track::path);
  type.Authored("channel", &Track::channel);
  type.Authored("curve", &Track::curve);
}

void AnimationClip::Describe(Type<AnimationClip>& type) {
  type.Authored("length", &AnimationClip::length_);
  type.Authored("loop", &AnimationClip::loops_);
  type.Authored("tracks", &AnimationClip::tracks_);
  type.Authored("events", &AnimationClip::events_);

  type.Property("Length", &AnimationClip::Length);
  type.Property("Loops", &AnimationClip::Loops);
}

void AnimationClip::OnLoaded() {
  if (length_ < 0) throw ValueError("length: it cannot be negative");
  for (const Track& track : tracks_) {
    if (track.channel < Channel::PositionX || track.channel >= Channel::kCount) throw ValueError("no such channel");
    length_ = std::max(length_, track.curve.EndTime());
  }
  // Sorted first because the next line takes the last event for the latest. Events with equal
  // times keep their authored order. A length of 1 with a last event at 2 becomes 2.
  std::ranges::stable_sort(events_, {}, &AnimationEvent::time);
  if (!events_.empty()) length_ = std::max(length_, events_.back().time);
}

}  // namespace host
