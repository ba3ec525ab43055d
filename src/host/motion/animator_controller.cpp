/*
 * Turns authored parameters, states and transitions into a linked state machine, and finds the
 * clip for a state. Loading moves the three lists into `machine_` and then resolves the names in
 * them to indices, so that an animator can run on numbers. An override controller puts its
 * replacement clips, kept under the names of the originals, in front of what its base answers.
 */
#include "host/motion/animator_controller.h"

#include <algorithm>

#include <fmt/core.h>

#include "host/base/type.h"

namespace host {
namespace {

// The first of equal names wins, and `kNone` stands for no match.
template <class T>
int IndexOf(const std::vector<T>& list, std::string_view name) {
  const auto found = std::ranges::find(list, name, &T::name);
  return found == list.end() ? StateMachine::kNone : static_cast<int>(found - list.begin());
}

template <class T>
int RequiredIndexOf(const std::vector<T>& list, std::string_view name, std::string_view kind) {
  const int index = IndexOf(list, name);
  if (index == StateMachine::kNone) throw ValueError(fmt::format("there is no {} '{}'", kind, name));
  return index;
}

}  // namespace

void StateMachine::Parameter::Describe(Type<Parameter>& type) {
  type.Authored("name", &Parameter::name);
  type.Authored("kind", &Parameter::kind);
  type.Authored("value", &Parameter::value);
}

void StateMachine::Condition::Describe(Type<Condition>& type) {
  type.Authored("parameter", &Condition::parameter);
  type.Authored("mode", &Condition::mode);
  type.Authored("value", &Condition::value);
}

bool StateMachine::Condition::Holds(float actual) const {
  switch (mode) {
    // Flags and triggers are set as 0 or 1, so this mode and the next ignore `value`.
    case ConditionMode::If:
      return actual != 0;
    case ConditionMode::IfNot:
      return actual == 0;
    case ConditionMode::Greater:
      return actual > value;
    case ConditionMode::Less:
      return actual < value;
    // An exact comparison: whole numbers match, but a computed fraction may miss by a rounding
    // error.
    case ConditionMode::Equals:
      return actual == value;
    case ConditionMode::NotEqual:
      return actual != value;
  }
  return false;
}

void StateMachine::Transition::Describe(Type<Transition>& type) {
  type.Authored("from", &Transition::from);
  type.Authored("to", &Transition::to);
  type.Authored("conditions", &Transition::conditions);
  type.Authored("exitTime", &Transition::exit_time);
  type.Authored("duration", &Transition::duration);
}

void StateMachine::State::Describe(Type<State>& type) {
  type.Authored("name", &State::name);
  type.Authored("clip", &State::clip);
  type.Authored("speed", &State::speed);
  type.Authored("speedParameter", &State::speed_parameter);
}

int StateMachine::FindState(std::string_view name) const { return IndexOf(states, name); }

int StateMachine::FindParameter(std::string_view name) const { return IndexOf(parameters, name); }

// Needs the lists in their final order, since it stores positions in them. A name that is not
// found throws, because the animator later uses these indices without checking them.
void StateMachine::Link() {
  for (State& state : states) {
    // The index is left alone here, and the animator reads `kNone` as a speed that no parameter
    // scales.
    if (state.speed_parameter.empty()) continue;
    state.speed_parameter_index = RequiredIndexOf(parameters, state.speed_parameter, "parameter");
  }
  for (Transition& transition : transitions) {
    // `from` may be empty, for a transition from any state, but `to` has to name one.
    if (!transition.from.empty()) transition.from_index = RequiredIndexOf(states, transition.from, "state");
    transition.to_index = RequiredIndexOf(states, transition.to, "state");
    for (Condition& condition : transition.conditions) {
      condition.parameter_index = RequiredIndexOf(parameters, condition.parameter, "parameter");
    }
  }
}

void AnimatorController::Describe(Type<AnimatorController>& type) {
  type.Authored("parameters", &AnimatorController::parameters_);
  type.Authored("states", &AnimatorController::states_);
  type.Authored("transitions", &AnimatorController::transitions_);

  type.Method("ClipFor", &AnimatorController::ClipFor);
}

// Goes by the clip's own name, not the state's. The first state with such a clip answers, and null
// means that there is none.
std::shared_ptr<AnimationClip> AnimatorController::ClipFor(std::string_view name) const {
  for (const StateMachine::State& state : machine_.states) {
    if (state.clip && state.clip->Name() == name) return state.clip;
  }
  return nullptr;
}

void AnimatorController::OnLoaded() {
  machine_ = {std::move(parameters_), std::move(states_), std::move(transitions_)};
  // Follows the move, as it writes the indices into the machine's own lists.
  machine_.Link();
}

void AnimatorOverrideController::Describe(Type<AnimatorOverrideController>& type) {
  type.Authored("base", &AnimatorOverrideController::base_);
  type.Authored("overrides", &AnimatorOverrideController::replacements_);
}

std::shared_ptr<AnimationClip> AnimatorOverrideController::ClipFor(std::string_view name) const {
  // A replacement that is null counts as none, so the base still answers.
  if (auto replacement = Replacement(name)) return replacement;
  return base_ ? base_->ClipFor(name) : nullptr;
}

// The replacement is sought under the name of the clip that the state holds: with "Walk" mapped to
// a clip "Limp", a state that holds "Walk" gives "Limp". Otherwise the base is asked about the
// same state.
std::shared_ptr<AnimationClip> AnimatorOverrideController::ClipOf(const StateMachine::State& state) const {
  if (auto replacement = state.clip ? Replacement(state.clip->Name()) : nullptr) return replacement;
  return base_ ? base_->ClipOf(state) : state.clip;
}

std::vector<AnimatorOverrideController::ClipOverride> AnimatorOverrideController::Overrides() const {
  std::vector<ClipOverride> overrides;
  TextSet listed;
  for (const StateMachine::State& state : Machine().states) {
    // States whose clips share a name give one pair, at the first of them. A clip without a
    // replacement is paired with null.
    if (state.clip && listed.insert(state.clip->Name()).second) {
      overrides.push_back({state.clip, Replacement(state.clip->Name())});
    }
  }
  return overrides;
}

// Adds to the present replacements: originals that are not listed keep theirs, and a null
// replacement undoes an earlier one. When an original is listed twice, the later pair wins.
void AnimatorOverrideController::ApplyOverrides(const std::vector<ClipOverride>& overrides) {
  for (const auto& [original, replacement] : overrides) {
    if (original) replacements_.insert_or_assign(original->Name(), replacement);
  }
}

std::shared_ptr<AnimationClip> AnimatorOverrideController::Replacement(std::string_view name) const {
  const auto found = replacements_.find(name);
  return found == replacements_.end() ? nullptr : found->second;
}

}  // namespace host
