/*
 * Supplies the mixers that turn a track's inputs into poses or an active flag. AnimationMixer
 * rebuilds the pose each frame from rest, layering each started clip over the earlier ones.
 */
#include "host/motion/timeline_tracks.h"

#include <algorithm>
#include <cmath>

#include "host/motion/poser.h"

namespace host {
namespace {

class AnimationMixer final : public TrackMixer {
  void OnFrame(double time, std::span<const MixerInput> inputs, SceneObject* bound) override {
    if (!bound) return;
    // The joints and rest values belong to the old object's hierarchy.
    if (posed_ != bound) poser_ = {};
    posed_ = bound;

    poser_.Blend(bound->GetTransform(), nullptr, 0, 1);
    for (const MixerInput& input : inputs) {
      // Clips are sorted by start, so none after this one has begun.
      if (time < input.clip->start) break;
      const auto* clip = static_cast<const AnimationClip*>(input.clip->asset.get());
      const bool wraps = clip && clip->Loops() && clip->Length() > 0;
      // A looping clip of 2 seconds is sampled at 1 when the local time is 5.
      const double seconds = wraps ? std::fmod(input.local_time, clip->Length()) : input.local_time;
      // EntryAt serves here because the weight is 0 after the clip and would drop the pose that
      // has to hold.
      poser_.Blend(bound->GetTransform(), clip, static_cast<float>(seconds), input.clip->EntryAt(time));
    }
    poser_.Apply();
  }

  Ref<SceneObject> posed_;
  Poser poser_;
};

class ActivationMixer final : public TrackMixer {
  void OnFrame(double, std::span<const MixerInput> inputs, SceneObject* bound) override {
    if (bound) bound->SetActive(std::ranges::any_of(inputs, [](const MixerInput& input) { return input.weight > 0; }));
  }
};

}  // namespace

std::unique_ptr<TrackMixer> AnimationTrack::CreateMixer() const { return std::make_unique<AnimationMixer>(); }

bool AnimationTrack::Holds(const Asset* asset) const { return !asset || dynamic_cast<const AnimationClip*>(asset); }

std::unique_ptr<TrackMixer> ActivationTrack::CreateMixer() const { return std::make_unique<ActivationMixer>(); }

}  // namespace host
