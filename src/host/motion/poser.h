#pragma once

#include <array>
#include <bitset>
#include <vector>

#include "host/motion/animation_clip.h"
#include "host/scene/transform.h"

namespace host {

/// Samples clips, blends them and moves one hierarchy to the result. Main thread only.
///
/// A clip's paths are looked up when it is first blended in. Where one clip leaves out a channel that another has
/// moved, the channel goes back to the value it had at first; what no clip has moved is left alone.
class Poser {
 public:
  /// Mixes the clip at that time into the pose so far: a `share` of 1 replaces it. A null clip is the resting pose.
  void Blend(Transform& root, const AnimationClip* clip, float seconds, float share);
  /// Moves the transforms to the pose so far.
  void Apply() const;

 private:
  static constexpr int kChannels = static_cast<int>(Channel::kCount);
  static constexpr int kUnbound = -1;

  using Channels = std::array<float, kChannels>;

  struct Joint {
    Ref<Transform> transform;
    Channels rest{};
    Channels sample{};
    std::bitset<kChannels> moved;
    Vector3 position;
    Quaternion rotation;
    Vector3 scale;
  };

  struct Binding {
    Ref<const AnimationClip> clip;
    /// The joint of each track.
    std::vector<int> joints;
  };

  const Binding& Bind(Transform& root, const AnimationClip& clip);
  int JointOf(Transform& transform);

  std::vector<Joint> joints_;
  std::vector<Binding> bindings_;
};

}  // namespace host
