/*
 * Carries one effect from its queue time to its end. Update shows it once it is due, then on each
 * call either keeps it on its anchor or gives its copy back. One time field serves both waits,
 * with `Spawned` telling which is meant, and a record that is spawned but has no object counts as
 * done.
 */
#include "presentation/effects/zyl_instance.h"

#include <limits>

#include "host/base/game_time.h"
#include "host/base/log.h"
#include "presentation/effects/zyl_manager.h"

namespace Zyl {
namespace {

// Any value that is not positive means no limit to GetZylFromPool.
constexpr float kNoLife = -1;
constexpr double kNever = std::numeric_limits<double>::infinity();

}  // namespace

void ZylInstance::Update() {
  const double now = host::Time::Now();
  // Show moves the time on to the end of life, so the test below no longer sees the spawn time.
  if (!Spawned && SpawnDespawnTime < now) Show();
  if (!Object) return;
  if (SpawnDespawnTime < now) {
    GiveBack();
  } else if (HasParent) {
    SyncWithParent();
  }
}

void ZylInstance::Init() const { Place(TransformInheritance::Once); }

void ZylInstance::PlaySound() const {
  const auto* const trigger = Object ? Object->Owner().GetComponent<ZylSoundTrigger>() : nullptr;
  if (!trigger) return;
  for (const std::string& name : trigger->AllSoundEvent) {
    if (Owner && !name.empty()) Owner->Owner().SendMessage("OnSoundEvent", name);
  }
}

void ZylInstance::Deactivate() {
  // A queued record becomes spawned without an object, which is what IsDone looks for, so it is
  // dropped unseen. For a live one at time 10 whose state machine answers 0.5, the copy goes back
  // at the first update past 10.5.
  if (!std::exchange(Spawned, true)) return;
  SpawnDespawnTime = host::Time::Now() + (StateMachine ? StateMachine->DeactivateZyl() : 0);
}

void ZylInstance::TickEffect(EventHandlerActions::ZylStateType state) const {
  if (StateMachine) StateMachine->TriggerZyl(state);
}

void ZylInstance::SendEvent(std::string_view event) const {
  if (Object) Object->Owner().SendMessage("OnVFXEvent", event);
}

void ZylInstance::Clear() {
  InstanceHandler = nullptr;
  Owner = nullptr;
  Resource = nullptr;
  Prefab = nullptr;
  Object = nullptr;
  Anchor = nullptr;
  CustomTransform = nullptr;
  StateMachine = nullptr;
  Tag.clear();
}

void ZylInstance::Show() {
  // Set first, so that a failure further down leaves the record done instead of trying again every
  // frame.
  Spawned = true;
  // An id without an object means that the owner has gone. An effect queued with no owner has id 0
  // and is still shown.
  const bool owner_destroyed = !Owner && Owner.Id() != 0;
  if (owner_destroyed) return;
  const bool has_life = Resource->EnableLifeTime();
  host::SceneObject* const copy =
      ZylManager::GetZylFromPool(Prefab.get(), has_life ? Resource->LifeDuration() : kNoLife);
  if (!copy) return;

  Object = copy->GetTransform();
  StateMachine = copy->GetComponent<ZylState>();
  if (StateMachine) StateMachine->ActivateZyl();
  // Set before anyone hears of the effect, so that whoever ends it at once is not overruled.
  SpawnDespawnTime = has_life ? host::Time::Now() + Resource->LifeDuration() : kNever;
  Init();
  PlaySound();
  if (InstanceHandler && Owner && Object) host::LogExceptions([&] { InstanceHandler(Owner->Owner(), Event, *copy); });
}

void ZylInstance::SyncWithParent() {
  // A null anchor counts as a lost parent too.
  if (Anchor && Anchor->Joint()) return Place(TransformInheritance::Always);
  if (Resource->OnParentDestroy() != ParentDestroyBehaviour::SendMessage) return GiveBack();
  // Cleared so that the message goes out once; from then on the effect stays where it is until its
  // time is up.
  HasParent = false;
  Object->Owner().SendMessage("OnParentDestroy");
}

// Sets just the parts whose inheritance equals `when`. Parts marked Always are therefore not set
// by Init, but by SyncWithParent.
void ZylInstance::Place(TransformInheritance when) const {
  const bool position = Resource->InheritPosition() == when;
  const bool rotation = Resource->InheritRotation() == when;
  const bool scale = Resource->InheritLocalScale() == when;
  if (!(position || rotation || scale) || !Anchor || !Object) return;

  const host::Matrix4 placement = CustomTransform ? CustomTransform->GetCustomTransformation(*Anchor)
                                                  : host::TRS(Anchor->Position(), Anchor->Rotation(), Anchor->Scale());
  if (position) Object->SetPosition(placement[3]);
  if (rotation) Object->SetRotation(host::RotationOf(placement));
  if (scale) Object->SetLocalScale(host::ScaleOf(placement));
}

void ZylInstance::GiveBack() {
  StateMachine = nullptr;
  // The object is let go before the pool gets the copy, so the record is already done by then. It
  // must not be null here.
  ZylManager::ReturnZylToPool(Prefab.get(), &std::exchange(Object, nullptr)->Owner());
}

}  // namespace Zyl
