#include "host/motion/clip_mixer.h"

#include <algorithm>
#include <cmath>

#include "host/scene/scene_object.h"

namespace host {
namespace {

/// However fast a looping clip runs, one frame sends the events of no more passes than this.
constexpr int kMaxPassesPerStep = 8;

}  // namespace

float ClipMixer::Playback::Length() const { return clip && clip->Length() > 0 ? clip->Length() : 1; }

float ClipMixer::Playback::ClipTime() const {
  const double pass = clip && clip->Loops() ? glm::fract(normalized_time) : std::min(normalized_time, 1.0);
  return static_cast<float>(pass) * Length();
}

void ClipMixer::Start(int state, std::shared_ptr<AnimationClip> clip, float fade_seconds, double normalized_time) {
  playbacks_.push_back({.state = state,
                        .clip = std::move(clip),
                        .normalized_time = normalized_time,
                        .previous_time = normalized_time,
                        .fade_seconds = fade_seconds});
  DropCovered();
}

void ClipMixer::Step(const Component& owner, float seconds) {
  if (playbacks_.empty()) return;
  for (Playback& playback : playbacks_) {
    playback.previous_time = playback.normalized_time;
    if (playback.speed > 0) playback.normalized_time += seconds * playback.speed / playback.Length();
    playback.age += seconds;
    CollectEvents(playback);
  }
  DropCovered();

  // A first playback that is still fading in does so from the resting pose.
  if (playbacks_.front().Share() < 1) poser_.Blend(owner.GetTransform(), nullptr, 0, 1);
  for (const Playback& playback : playbacks_) {
    poser_.Blend(owner.GetTransform(), playback.clip.get(), playback.ClipTime(), playback.Share());
  }
  poser_.Apply();

  for (const DueEvent& due : due_) {
    if (owner.IsActiveAndEnabled()) SendAnimationEvent(owner.Owner(), *due.event, due.clip.get());
  }
  due_.clear();
}

void ClipMixer::CollectEvents(const Playback& playback) {
  if (!playback.clip || playback.clip->Events().empty()) return;
  const bool loops = playback.clip->Loops();
  // From one pass back, because an event at the very end of a pass lies on the start of the next.
  const double first_pass = loops ? std::max(std::floor(playback.previous_time) - 1, 0.0) : 0;
  for (int i = 0; i <= (loops ? kMaxPassesPerStep : 0) && first_pass + i < playback.normalized_time; ++i) {
    for (const AnimationEvent& event : playback.clip->Events()) {
      const double at = first_pass + i + event.time / playback.Length();
      if (at >= playback.previous_time && at < playback.normalized_time) due_.push_back({playback.clip, &event});
    }
  }
}

void ClipMixer::DropCovered() {
  const auto cover = std::find_if(playbacks_.rbegin(), playbacks_.rend(),
                                  [](const Playback& playback) { return playback.Share() >= 1; });
  if (cover != playbacks_.rend()) playbacks_.erase(playbacks_.begin(), std::prev(cover.base()));
}

}  // namespace host
