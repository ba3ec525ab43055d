/*
 * Runs a controller's state machine on one object. Each step enters the first state if nothing
 * plays, takes at most one transition, gives the playbacks their clips and speeds, and lets the
 * mixer advance them. Playbacks refer to states by index: the front one is the current state, the
 * back one the latest entered. `values_` holds the parameters in the machine's order. Both make
 * sense for one machine only, so they are cleared together when it changes.
 */
#include "host/motion/animator.h"

#include <algorithm>
#include <cmath>

#include "host/base/log.h"
#include "host/base/type.h"
#include "host/scene/scene_object.h"

namespace host {
namespace {

// An exit time above 1, or one in a clip that does not loop, stays reached once it is passed. In a
// looping clip, a time up to 1 counts only in the step that crosses it, once in each pass: with
// 0.75, going from 1.7 to 1.8 gives floor(1.05) > floor(0.95), but going from 1.8 to 1.9 does not.
bool HasReached(const ClipMixer::Playback& playback, float exit_time) {
  if (playback.normalized_time < exit_time) return false;
  // From a previous time of 0, the crossing test below would miss an exit time of 0, as floor(0.1)
  // equals floor(0).
  if (exit_time > 1 || !playback.clip || !playback.clip->Loops() || playback.previous_time == 0) return true;
  return std::floor(playback.normalized_time - exit_time) > std::floor(playback.previous_time - exit_time);
}

}  // namespace

void Animator::Describe(Type<Animator>& type) {
  type.Authored("controller", &Animator::controller_);
  type.Authored("speed", &Animator::speed_);

  type.Property("Controller", &Animator::Controller, &Animator::SetController);
  type.Field("Speed", &Animator::speed_);
  type.Property("CurrentState", &Animator::CurrentState);
  type.Property("NormalizedTime", &Animator::NormalizedTime);
  type.Property("CurrentClip", &Animator::CurrentClip);
  type.Property("IsInTransition", &Animator::IsInTransition);
  type.Method("GetFloat", &Animator::GetFloat);
  type.Method("SetFloat", &Animator::SetFloat);
  type.Method("GetInteger", &Animator::GetInteger);
  type.Method("SetInteger", &Animator::SetInteger);
  type.Method("GetBool", &Animator::GetBool);
  type.Method("SetBool", &Animator::SetBool);
  type.Method("SetTrigger", &Animator::SetTrigger);
  type.Method("ResetTrigger", &Animator::ResetTrigger);
  type.Method("Play", &Animator::Play);
  type.Method("CrossFade", &Animator::CrossFade);
}

void Animator::SetController(std::shared_ptr<AnimatorController> controller) {
  // Compared before the assignment, as `Machine` reads `controller_`. With the same machine, the
  // state indices and values stay valid.
  if (!controller || &controller->Machine() != Machine()) Reset();
  controller_ = std::move(controller);
}

float Animator::GetFloat(std::string_view name) {
  const float* const value = ValueOf(name);
  return value ? *value : 0;
}

void Animator::SetFloat(std::string_view name, float value) {
  if (float* const stored = ValueOf(name)) *stored = value;
}

void Animator::Play(std::string_view state, std::optional<float> normalized_time) {
  Enter(state, 0, normalized_time.value_or(0));
}

void Animator::CrossFade(std::string_view state, float seconds) { Enter(state, seconds, 0); }

std::string_view Animator::CurrentState() const {
  const StateMachine::State* const state = Current();
  return state ? state->name : std::string_view();
}

float Animator::NormalizedTime() const {
  return mixer_.Playbacks().empty() ? 0 : static_cast<float>(mixer_.Playbacks().front().normalized_time);
}

std::shared_ptr<AnimationClip> Animator::CurrentClip() const {
  const StateMachine::State* const state = Current();
  return state ? controller_->ClipOf(*state) : nullptr;
}

void Animator::OnDisable() {
  Stepped::OnDisable();
  // Disabling the component alone keeps the state and the parameters.
  if (!Owner().ActiveInHierarchy()) Reset();
}

void Animator::Step(float seconds) {
  if (!Begin()) return;
  // Comes before the loop, so that a state entered here, which starts without a clip, gets its
  // clip and speed in the same step.
  TakeTransition();
  for (ClipMixer::Playback& playback : mixer_.Playbacks()) {
    const StateMachine::State& state = Machine()->states[playback.state];
    const bool scaled = state.speed_parameter_index != StateMachine::kNone;
    // Looked up in every step, so a new controller or override takes effect without restarting the
    // state.
    playback.clip = controller_->ClipOf(state);
    playback.speed = state.speed * (scaled ? values_[state.speed_parameter_index] : 1);
  }
  // A speed of 0 or less passes no time; nothing plays backwards through it.
  mixer_.Step(*this, speed_ > 0 ? seconds * speed_ : 0);
}

const StateMachine::State* Animator::Current() const {
  const StateMachine* const machine = Machine();
  if (!machine || machine->states.empty()) return nullptr;
  // Before anything plays, this is the state that `Begin` would enter.
  return &machine->states[mixer_.Playbacks().empty() ? 0 : mixer_.Playbacks().front().state];
}

bool Animator::Begin() {
  if (!mixer_.Playbacks().empty()) return true;
  const StateMachine* const machine = Machine();
  if (!machine) return false;
  // Filled before the check for states, so that parameters work in a controller without any.
  if (values_.empty()) {
    for (const StateMachine::Parameter& parameter : machine->parameters) values_.push_back(parameter.value);
  }
  if (machine->states.empty()) return false;
  mixer_.Start(0, nullptr, 0);
  return true;
}

void Animator::Reset() {
  mixer_.Clear();
  values_.clear();
}

float* Animator::ValueOf(std::string_view parameter) {
  // A parameter may be used before the first step, so the values have to be filled here.
  Begin();
  const int index = controller_ ? Machine()->FindParameter(parameter) : StateMachine::kNone;
  if (index != StateMachine::kNone) return &values_[index];
  Log::Warning("The animator of '{}' has no parameter '{}'", Name(), parameter);
  return nullptr;
}

void Animator::Enter(std::string_view state, float fade_seconds, float normalized_time) {
  const int index = Begin() ? Machine()->FindState(state) : StateMachine::kNone;
  if (index == StateMachine::kNone) return Log::Warning("The animator of '{}' has no state '{}'", Name(), state);
  mixer_.Start(index, nullptr, fade_seconds, normalized_time > 0 ? normalized_time : 0);
}

void Animator::TakeTransition() {
  const StateMachine& machine = *Machine();
  // The first open transition in the list wins, so their order is their priority.
  const auto taken = std::ranges::find_if(machine.transitions, [this](const auto& each) { return IsOpen(each); });
  if (taken == machine.transitions.end()) return;
  // Uses up only the triggers that this transition tests; the others stay set.
  for (const StateMachine::Condition& condition : taken->conditions) {
    const int parameter = condition.parameter_index;
    if (machine.parameters[parameter].kind == ParameterKind::Trigger) values_[parameter] = 0;
  }
  mixer_.Start(taken->to_index, nullptr, taken->duration);
}

// A transition from any state does not apply when its target is the latest state, or a condition
// that stays true would restart it in each step. Without conditions the exit time alone decides,
// and without that too, the transition opens as soon as it applies.
bool Animator::IsOpen(const StateMachine::Transition& transition) const {
  const ClipMixer::Playback& latest = mixer_.Playbacks().back();
  // Only a transition from any state interrupts another.
  const bool applies = transition.from_index == StateMachine::kNone
                           ? transition.to_index != latest.state
                           : transition.from_index == latest.state && !IsInTransition();
  if (!applies || (transition.exit_time && !HasReached(latest, *transition.exit_time))) return false;
  return std::ranges::all_of(transition.conditions, [this](const StateMachine::Condition& condition) {
    return condition.Holds(values_[condition.parameter_index]);
  });
}

}  // namespace host
