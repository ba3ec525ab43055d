/*
 * Looks up the speed for the animator's current normalized time on each update and writes it to
 * the animator. Outside the ability state the parameter keeps its last value.
 */
#include "presentation/animation/ability_speed_changer.h"

#include "host/base/type.h"

namespace Corvane::Ability {

void AbilitySpeedChanger::SpeedInfo::Describe(host::Type<SpeedInfo>& type) {
  type.Authored("normalizedTime", &SpeedInfo::normalizedTime);
  type.Authored("speed", &SpeedInfo::speed);
}

void AbilitySpeedChanger::Describe(host::Type<AbilitySpeedChanger>& type) {
  type.Authored("AbilityUser", &AbilitySpeedChanger::AbilityUser);
  type.Authored("m_SpeedList", &AbilitySpeedChanger::m_SpeedList);
}

void AbilitySpeedChanger::Update() {
  if (!AbilityUser || m_SpeedList.empty() || AbilityUser->CurrentState() != "ActiveAbility") return;
  // This applies until the first row's time is reached.
  float speed = 1;
  for (const SpeedInfo& row : m_SpeedList) {
    // Rows must be in ascending time, because the scan stops at the first later one. With rows (0,
    // 1) and (0.5, 2), time 0.6 gives 2 and time 0.3 gives 1.
    if (row.normalizedTime > AbilityUser->NormalizedTime()) break;
    speed = row.speed;
  }
  AbilityUser->SetFloat("ActiveAbilitySpeed", speed);
}

}  // namespace Corvane::Ability
