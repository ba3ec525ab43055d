/*
 * Enters the animation classes in the type registry under dotted names, each with the host type it
 * is registered with; classes made of static functions go through AddStatic and name none.
 */
#include "presentation/animation/animation_types.h"

#include "host/base/type.h"
#include "presentation/animation/ability_speed_changer.h"
#include "presentation/animation/animation_event_listener.h"
#include "presentation/animation/animator_overrides.h"

void RegisterAnimationTypes(host::TypeRegistry& types) {
  using namespace Corvane;
  types.Add<CombatUnitAnimatorHelper, host::Component>("Corvane.CombatUnitAnimatorHelper");
  types.AddStatic<AnimatorUtil>("Corvane.AnimatorUtil");
  types.Add<Ability::AbilitySpeedChanger, host::Component>("Corvane.Ability.AbilitySpeedChanger");
  types.Add<AnimationEventListener, host::Component>("Corvane.AnimationEventListener");
  // A nested class, so its registered name carries the outer class's name as well.
  types.Add<AnimationEventListener::AnimationStringEvent, host::Object>(
      "Corvane.AnimationEventListener.AnimationStringEvent");
  types.AddStatic<AnimationEventUtil>("Corvane.AnimationEventUtil");
}
