/*
 * Enters the enums and classes of animation, timelines, tweens, cloth and particles in a type
 * registry under their `Host.` names. One public function runs the whole registration and hands
 * the same registry to a helper for each larger subject. An enum goes in as pairs of name and
 * value, a class with its base as the second template argument. No state is kept here between
 * calls.
 */
#include "host/motion/motion_types.h"

#include "host/base/type.h"
#include "host/motion/animator.h"
#include "host/motion/clip_player.h"
#include "host/motion/cloth.h"
#include "host/motion/particle_system.h"
#include "host/motion/particle_system_renderer.h"
#include "host/motion/timeline_player.h"
#include "host/motion/timeline_tracks.h"
#include "host/motion/tween.h"
#include "host/motion/virtual_camera.h"

namespace host {
namespace {

void RegisterAnimation(TypeRegistry& types) {
  // The pairs are written out by hand, here and for the enums below: a new enumerator has no name
  // in the registry until it gets a pair. The value comes from the pair, not from its place in the
  // list.
  types.AddEnum<WrapMode>("Host.WrapMode",
                          {{"Clamp", WrapMode::Clamp}, {"Loop", WrapMode::Loop}, {"PingPong", WrapMode::PingPong}});
  types.AddEnum<Channel>("Host.Channel", {{"PositionX", Channel::PositionX},
                                          {"PositionY", Channel::PositionY},
                                          {"PositionZ", Channel::PositionZ},
                                          {"RotationX", Channel::RotationX},
                                          {"RotationY", Channel::RotationY},
                                          {"RotationZ", Channel::RotationZ},
                                          {"ScaleX", Channel::ScaleX},
                                          {"ScaleY", Channel::ScaleY},
                                          {"ScaleZ", Channel::ScaleZ}});
  types.AddEnum<ParameterKind>("Host.ParameterKind", {{"Float", ParameterKind::Float},
                                                      {"Int", ParameterKind::Int},
                                                      {"Bool", ParameterKind::Bool},
                                                      {"Trigger", ParameterKind::Trigger}});
  types.AddEnum<ConditionMode>("Host.ConditionMode", {{"If", ConditionMode::If},
                                                      {"IfNot", ConditionMode::IfNot},
                                                      {"Greater", ConditionMode::Greater},
                                                      {"Less", ConditionMode::Less},
                                                      {"Equals", ConditionMode::Equals},
                                                      {"NotEqual", ConditionMode::NotEqual}});
  types.Add<AnimationClip, Asset>("Host.AnimationClip");
  // Added ahead of the override controller, which names it as its base.
  types.Add<AnimatorController, Asset>("Host.AnimatorController");
  types.Add<AnimatorOverrideController, AnimatorController>("Host.AnimatorOverrideController");
  types.Add<Animator, Component>("Host.Animator");
  // The C++ base is `Stepped`, but the registry is told `Component`, so the step in between does
  // not appear in the registered hierarchy.
  types.Add<ClipPlayer, Component>("Host.ClipPlayer");
}

// The general track comes before the two kinds that name it as their base. Timelines and tracks
// are registered as assets, and only the player as a component.
void RegisterTimeline(TypeRegistry& types) {
  types.AddEnum<TimelineEnd>("Host.TimelineEnd",
                             {{"Stop", TimelineEnd::Stop}, {"Hold", TimelineEnd::Hold}, {"Loop", TimelineEnd::Loop}});
  types.Add<Timeline, Asset>("Host.Timeline");
  types.Add<TimelineTrack, Asset>("Host.TimelineTrack");
  types.Add<AnimationTrack, TimelineTrack>("Host.AnimationTrack");
  types.Add<ActivationTrack, TimelineTrack>("Host.ActivationTrack");
  types.Add<TimelinePlayer, Component>("Host.TimelinePlayer");
}

// The `using enum` sits inside the function so that short names such as `Linear` do not spill into
// the rest of the namespace.
void RegisterTweens(TypeRegistry& types) {
  using enum Ease;
  // The values run without a gap from 1 for `Linear` to 16 for `InOutQuint`, and `Eased` does
  // arithmetic on them: `OutCubic` is 9, 7 past `InSine`, so 7 / 3 picks family 2 and 7 % 3 the
  // "out" shape. Reordering the enumerators would change both the curves and the stored numbers.
  types.AddEnum<Ease>("Host.Ease", {{"Linear", Linear},
                                    {"InSine", InSine},
                                    {"OutSine", OutSine},
                                    {"InOutSine", InOutSine},
                                    {"InQuad", InQuad},
                                    {"OutQuad", OutQuad},
                                    {"InOutQuad", InOutQuad},
                                    {"InCubic", InCubic},
                                    {"OutCubic", OutCubic},
                                    {"InOutCubic", InOutCubic},
                                    {"InQuart", InQuart},
                                    {"OutQuart", OutQuart},
                                    {"InOutQuart", InOutQuart},
                                    {"InQuint", InQuint},
                                    {"OutQuint", OutQuint},
                                    {"InOutQuint", InOutQuint}});
  // Tweens are registered as plain objects, not components; a sequence is itself a tween.
  types.Add<Tween, Object>("Host.Tween");
  types.Add<Sequence, Tween>("Host.Sequence");
}

}  // namespace

void RegisterMotionTypes(TypeRegistry& types) {
  RegisterVirtualCameraTypes(types);
  types.Add<Cloth, Component>("Host.Cloth");
  RegisterAnimation(types);
  RegisterTimeline(types);
  RegisterTweens(types);
  types.Add<ParticleSystem, Component>("Host.ParticleSystem");
  // Registered under `Renderer`, unlike the system that it draws, which is directly under
  // `Component`.
  types.Add<ParticleSystemRenderer, Renderer>("Host.ParticleSystemRenderer");
}

}  // namespace host
