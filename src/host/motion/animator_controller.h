#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/base/asset.h"
#include "host/base/text.h"
#include "host/motion/animation_clip.h"

namespace host {

enum class ParameterKind { Float, Int, Bool, Trigger };
enum class ConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

/// One layer of states, of which the first is the one to begin in. It refers to its own parts by name, and `Link`
/// turns the names into indices.
struct StateMachine {
  static constexpr int kNone = -1;

  struct Parameter {
    static void Describe(Type<Parameter>& type);

    std::string name;
    ParameterKind kind = ParameterKind::Float;
    float value = 0;
  };

  struct Condition {
    static void Describe(Type<Condition>& type);

    bool Holds(float actual) const;

    std::string parameter;
    ConditionMode mode = ConditionMode::If;
    float value = 0;
    int parameter_index = kNone;
  };

  struct Transition {
    static void Describe(Type<Transition>& type);

    /// Empty for any state but `to` itself.
    std::string from;
    std::string to;
    std::vector<Condition> conditions;
    /// The normalised time that the state must have reached; up to 1, in each pass of a clip that loops.
    std::optional<float> exit_time;
    /// Of the cross-fade, in seconds.
    float duration = 0;
    int from_index = kNone;
    int to_index = kNone;
  };

  struct State {
    static void Describe(Type<State>& type);

    std::string name;
    std::shared_ptr<AnimationClip> clip;
    float speed = 1;
    /// A parameter that multiplies the speed.
    std::string speed_parameter;
    int speed_parameter_index = kNone;
  };

  /// Each is `kNone` for an unknown name.
  int FindState(std::string_view name) const;
  int FindParameter(std::string_view name) const;

  /// Throws `ValueError` for a name that leads nowhere.
  void Link();

  std::vector<Parameter> parameters;
  std::vector<State> states;
  /// The first that is open is taken.
  std::vector<Transition> transitions;
};

/// The states of an animator. Shared, like every asset. Main thread only.
class AnimatorController : public Asset {
 public:
  static void Describe(Type<AnimatorController>& type);

  virtual const StateMachine& Machine() const { return machine_; }

  /// What it plays where its states have a clip of that name; null when they have none.
  virtual std::shared_ptr<AnimationClip> ClipFor(std::string_view name) const;
  /// What it plays in one of its states.
  virtual std::shared_ptr<AnimationClip> ClipOf(const StateMachine::State& state) const { return state.clip; }

  void OnLoaded() override;

 private:
  /// The authored lists, which `OnLoaded` moves into the machine.
  std::vector<StateMachine::Parameter> parameters_;
  std::vector<StateMachine::State> states_;
  std::vector<StateMachine::Transition> transitions_;
  StateMachine machine_;
};

/// A controller that plays another's states with some of the clips replaced. Clips go by the names of the states' own,
/// however many override controllers lie in between.
class AnimatorOverrideController final : public AnimatorController {
 public:
  struct ClipOverride {
    std::shared_ptr<AnimationClip> original;
    /// Null leaves the choice to the controller below.
    std::shared_ptr<AnimationClip> replacement;
  };

  static void Describe(Type<AnimatorOverrideController>& type);

  AnimatorOverrideController() = default;
  explicit AnimatorOverrideController(std::shared_ptr<AnimatorController> base) : base_(std::move(base)) {}

  const StateMachine& Machine() const override { return base_ ? base_->Machine() : AnimatorController::Machine(); }
  std::shared_ptr<AnimationClip> ClipFor(std::string_view name) const override;
  std::shared_ptr<AnimationClip> ClipOf(const StateMachine::State& state) const override;

  /// One for each name among the states' clips, in the order of the states.
  std::vector<ClipOverride> Overrides() const;
  /// Animators that are playing it show the change in their next step.
  void ApplyOverrides(const std::vector<ClipOverride>& overrides);

 private:
  std::shared_ptr<AnimationClip> Replacement(std::string_view name) const;

  std::shared_ptr<AnimatorController> base_;
  TextMap<std::shared_ptr<AnimationClip>> replacements_;
};

}  // namespace host
