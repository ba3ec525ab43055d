/*
 * Drives a component through waking, enabling, starting, disabling and destruction. Reconcile
 * compares the flags with the object's state and delivers what is due, while JoinLists and Disable
 * keep the stage's callback lists in step with running_. Flags change before the callback that
 * they announce, so a callback that leads back here does not set off the same step twice.
 */
#include "host/scene/component.h"

#include "host/base/log.h"
#include "host/base/type.h"
#include "host/scene/scene_object.h"
#include "host/scene/stage.h"

namespace host {

void Component::Describe(Type<Component>& type) {
  type.Authored("enabled", &Component::enabled_);
  type.Property("Enabled", &Component::Enabled, &Component::SetEnabled);
  type.Property("IsActiveAndEnabled", &Component::IsActiveAndEnabled);
  type.Property("Owner", &Component::Owner);
  type.Property("Transform", &Component::GetTransform);
  type.Property("Name", &Component::Name);
  type.Method("GetComponent", [](Component& self, const TypeInfo* kind) { return self.Owner().GetComponent(*kind); });
  type.Method("Destroy", &Component::Destroy);
}

Transform& Component::GetTransform() const { return owner_->GetTransform(); }

const std::string& Component::Name() const { return owner_->Name(); }

void Component::SetEnabled(bool enabled) {
  enabled_ = enabled;
  // Setting the same value again is harmless, as Reconcile acts only on a difference.
  Reconcile();
}

RoutineHandle Component::StartRoutine(Routine routine) {
  if (dying_) return {};
  if (!owner_->ActiveInHierarchy()) {
    Log::Error("A routine cannot start on the inactive object '{}'", Name());
    return {};
  }
  RoutineScheduler& scheduler = RoutineScheduler::Current();
  // Weeded only when the list would grow, which keeps starting a routine at constant cost.
  if (routines_.size() == routines_.capacity()) {
    // With 8 handles in a full list and 3 still running, 3 remain and the capacity of 8 is kept;
    // with all 8 running, room is made for 16.
    std::erase_if(routines_, [](const RoutineHandle& handle) { return !handle.IsRunning(); });
    routines_.reserve(2 * routines_.size());
  }
  // A copy and not a reference: the first step may start or stop routines on this component, which
  // can move or clear the list.
  const RoutineHandle handle = routines_.emplace_back(scheduler.Add(std::move(routine)));
  scheduler.RunFirstStep(handle);
  return handle;
}

void Component::StopAllRoutines() {
  for (RoutineHandle& routine : routines_) routine.Stop();
  routines_.clear();
}

void Component::Destroy() {
  if (traits_.is_transform) throw std::logic_error("a transform goes only with its object");
  owner_->RequireNoTemplate();
  Stage::Current().DestroyAtFrameEnd(*this);
}

void Component::DestroyNow() {
  if (traits_.is_transform) throw std::logic_error("a transform goes only with its object");
  owner_->RequireNoTemplate();
  if (dying_) return;
  // The callbacks run before Retire marks the component destroyed, so handles to it still test
  // true in them. Bury comes last, when nothing more is to be called.
  NotifyDestroy();
  Retire();
  Stage::Current().Bury(*this);
}

// Every condition is read afresh: each callback may have changed what the next depends on.
void Component::Reconcile() {
  if (!awake_ && !dying_ && owner_->ActiveInHierarchy()) {
    awake_ = true;
    LogExceptions([&] { Awake(); });
  }
  if (!owner_->ActiveInHierarchy()) StopAllRoutines();

  // Worked out after Awake, which may have disabled the component, deactivated its object or
  // destroyed it.
  const bool should_run = enabled_ && !dying_ && owner_->ActiveInHierarchy();
  if (!should_run) {
    Disable();
  } else if (!running_) {
    running_ = true;
    JoinLists();
    LogExceptions([&] { OnEnable(); });
  }
}

void Component::Disable() {
  if (!running_) return;
  running_ = false;
  for (int i = 0; i < static_cast<int>(FrameCallback::kCount); ++i) {
    if (list_slots_[i] != kNotListed) Stage::Current().lists_[i].Remove(*this);
  }
  LogExceptions([&] { OnDisable(); });
}

void Component::JoinLists() {
  Stage& stage = Stage::Current();
  // Until Start has run, a class that overrides it joins the Start list alone, which keeps its
  // updates from coming first. RunStart then calls this again for the others.
  if (!started_ && traits_.has[static_cast<int>(FrameCallback::Start)]) {
    stage.List(FrameCallback::Start).Add(*this);
    return;
  }
  for (const FrameCallback callback : {FrameCallback::FixedUpdate, FrameCallback::Update, FrameCallback::LateUpdate}) {
    if (traits_.has[static_cast<int>(callback)]) stage.List(callback).Add(*this);
  }
}

void Component::RunStart() {
  started_ = true;
  Stage::Current().List(FrameCallback::Start).Remove(*this);
  JoinLists();
  // Start comes after the lists are joined, so if it disables the component, Disable finds the
  // slots and removes them. If it throws, the updates are already listed.
  Start();
}

void Component::NotifyDestroy() {
  // From here on Reconcile neither wakes nor enables the component and StartRoutine refuses,
  // whatever the callbacks below do. A second call ends here.
  if (std::exchange(dying_, true)) return;
  StopAllRoutines();
  Disable();
  if (awake_) LogExceptions([&] { OnDestroy(); });
}

void Component::Retire() {
  dying_ = true;
  MarkDestroyed();
}

// Leaves enabled_ out on purpose of the rule: a disabled component still hears these events once
// it is awake.
bool Component::Listens() const { return awake_ && !dying_ && owner_->ActiveInHierarchy(); }

}  // namespace host
