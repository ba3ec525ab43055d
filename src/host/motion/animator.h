#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "host/motion/animator_controller.h"
#include "host/motion/clip_mixer.h"
#include "host/motion/stepped.h"

namespace host {

/// Runs a controller's states on its object: it moves the transforms and sends the clips' events, each frame between
/// the updates and the late updates. Deactivating the object puts the state and the parameters back to their start.
/// Main thread only.
///
/// A state or parameter that the controller does not have gives a warning, and reads as 0.
class Animator final : public Stepped {
 public:
  static void Describe(Type<Animator>& type);

  Animator() : Stepped(FramePhase::Animators) {}

  const std::shared_ptr<AnimatorController>& Controller() const { return controller_; }
  /// One that has the same states as the present one, as an override of it does, carries on where that was.
  void SetController(std::shared_ptr<AnimatorController> controller);

  float Speed() const { return speed_; }
  void SetSpeed(float speed) { speed_ = speed; }

  float GetFloat(std::string_view name);
  void SetFloat(std::string_view name, float value);
  int GetInteger(std::string_view name) { return TruncateToInt(GetFloat(name)); }
  void SetInteger(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
  bool GetBool(std::string_view name) { return GetFloat(name) != 0; }
  void SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1 : 0); }
  /// It stays set until a transition uses it up.
  void SetTrigger(std::string_view name) { SetBool(name, true); }
  void ResetTrigger(std::string_view name) { SetBool(name, false); }

  void Play(std::string_view state, std::optional<float> normalized_time = std::nullopt);
  void CrossFade(std::string_view state, float seconds);

  // During a transition the current state is still the one that is being left.
  /// Empty without states.
  std::string_view CurrentState() const;
  /// 1 is one full pass of the current state. It keeps growing, whether or not the clip loops.
  float NormalizedTime() const;
  /// With the overrides applied; null for a state without a clip.
  std::shared_ptr<AnimationClip> CurrentClip() const;
  bool IsInTransition() const { return mixer_.Playbacks().size() > 1; }

 private:
  void OnDisable() override;
  void Step(float seconds) override;

  const StateMachine* Machine() const { return controller_ ? &controller_->Machine() : nullptr; }
  const StateMachine::State* Current() const;
  /// Enters the first state unless it is in one. False when there is none.
  bool Begin();
  void Reset();
  float* ValueOf(std::string_view parameter);
  void Enter(std::string_view state, float fade_seconds, float normalized_time);
  void TakeTransition();
  bool IsOpen(const StateMachine::Transition& transition) const;

  std::shared_ptr<AnimatorController> controller_;
  float speed_ = 1;
  /// One for each parameter of the controller, once it has begun.
  std::vector<float> values_;
  ClipMixer mixer_;
};

}  // namespace host
