/*
 * Builds up a pose in a run of Blend calls and writes it to the transforms in Apply. Blend has
 * Bind match the clip's tracks to joints, fills each joint's sample from rest and curves, and
 * mixes it into the pose. Joints and their moved channels last from one call to the next, so a run
 * opens with a share of 1 unless it is to build on the previous pose.
 */
#include "host/motion/poser.h"

#include <algorithm>

namespace host {
namespace {

// Triple and Axes read x, y and z from here on, so the enum must keep each set of three together
// in that order.
constexpr int kPosition = static_cast<int>(Channel::PositionX);
constexpr int kRotation = static_cast<int>(Channel::RotationX);
constexpr int kScale = static_cast<int>(Channel::ScaleX);

Vector3 Triple(const auto& channels, int first) { return {channels[first], channels[first + 1], channels[first + 2]}; }

glm::bvec3 Axes(const auto& moved, int first) { return {moved[first], moved[first + 1], moved[first + 2]}; }

}  // namespace

void Poser::Blend(Transform& root, const AnimationClip* clip, float seconds, float share) {
  for (Joint& joint : joints_) joint.sample = joint.rest;
  if (clip) {
    const Binding& binding = Bind(root, *clip);
    for (std::size_t i = 0; i < binding.joints.size(); ++i) {
      if (binding.joints[i] == kUnbound) continue;
      const AnimationClip::Track& track = clip->Tracks()[i];
      joints_[binding.joints[i]].sample[static_cast<int>(track.channel)] = track.curve.Evaluate(seconds);
    }
  }
  for (Joint& joint : joints_) {
    joint.position = glm::mix(joint.position, Triple(joint.sample, kPosition), share);
    // Mixing as quaternions takes the short way round: about one axis, 350 to 10 degrees is a turn
    // of 20, not 340.
    joint.rotation = glm::slerp(joint.rotation, FromEuler(Triple(joint.sample, kRotation)), share);
    joint.scale = glm::mix(joint.scale, Triple(joint.sample, kScale), share);
  }
}

void Poser::Apply() const {
  for (const Joint& joint : joints_) {
    Transform* const transform = joint.transform.Get();
    if (!transform) continue;
    if (const glm::bvec3 axes = Axes(joint.moved, kPosition); glm::any(axes)) {
      transform->SetLocalPosition(glm::mix(transform->LocalPosition(), joint.position, axes));
    }
    // Rotation is not split by axis as position and scale are: one moved angle writes all three.
    if (glm::any(Axes(joint.moved, kRotation))) transform->SetLocalRotation(joint.rotation);
    if (const glm::bvec3 axes = Axes(joint.moved, kScale); glm::any(axes)) {
      transform->SetLocalScale(glm::mix(transform->LocalScale(), joint.scale, axes));
    }
  }
}

const Poser::Binding& Poser::Bind(Transform& root, const AnimationClip& clip) {
  for (const Binding& binding : bindings_) {
    if (binding.clip == &clip) return binding;
  }
  std::erase_if(bindings_, [](const Binding& binding) { return !binding.clip; });
  Binding& binding = bindings_.emplace_back(Binding{.clip = clip});
  for (const AnimationClip::Track& track : clip.Tracks()) {
    Transform* const transform = track.path.empty() ? &root : root.Find(track.path);
    // A track without a transform gets an entry too, which keeps this list in step with the clip's
    // tracks.
    const int joint = binding.joints.emplace_back(transform ? JointOf(*transform) : kUnbound);
    if (joint != kUnbound) joints_[joint].moved.set(static_cast<int>(track.channel));
  }
  return binding;
}

int Poser::JointOf(Transform& transform) {
  const auto found = std::ranges::find_if(joints_, [&](const Joint& joint) { return joint.transform == &transform; });
  if (found != joints_.end()) return static_cast<int>(found - joints_.begin());

  const Vector3 p = transform.LocalPosition();
  const Vector3 r = transform.LocalEulerAngles();
  const Vector3 s = transform.LocalScale();
  const Channels rest{p.x, p.y, p.z, r.x, r.y, r.z, s.x, s.y, s.z};
  // Blend resets the samples before it binds, so a new joint has to arrive with its sample at
  // rest.
  joints_.push_back({transform, rest, rest, {}, p, transform.LocalRotation(), s});
  return static_cast<int>(joints_.size()) - 1;
}

}  // namespace host
