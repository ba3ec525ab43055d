/*
 * Moves an object from its start to a fixed end point by a timer that advances in fixed steps.
 * `Init` sets the state going, `FixedUpdate` waits out the delay, and `Fly` does the rest until
 * the state is `Invalid` again.
 */
#include "presentation/effects/glue/projectile.h"

#include "host/base/game_time.h"
#include "host/base/type.h"
#include "host/scene/scene_object.h"

namespace Corvane {

void Projectile::Describe(host::Type<Projectile>& type) {
  type.Authored("m_Delay", &Projectile::m_Delay);
  type.Authored("m_Duration", &Projectile::m_Duration);
  type.Authored("m_AfterHitDuration", &Projectile::m_AfterHitDuration);
  type.Authored("m_TargetOffset", &Projectile::m_TargetOffset);
}

void Projectile::Init(const host::Transform* target, std::function<void()> onHit) {
  m_OnHit = std::move(onHit);
  m_StartPosition = GetTransform().Position();
  m_EndPosition = target ? target->Position() + m_TargetOffset : m_StartPosition;
  GetTransform().LookAt(m_EndPosition);
  m_Timer = 0;
  m_State = m_Delay > 0 ? State::Delay : State::FlyToTarget;
}

void Projectile::FixedUpdate() {
  if (m_State == State::Invalid) return;
  m_Timer += host::Time::FixedDeltaTime();
  if (m_State != State::Delay) return Fly();
  if (m_Timer < m_Delay) return;
  // Time beyond the delay is dropped. With a delay of 0.05 and steps of 0.02, the third step
  // reaches 0.06 and the flight counts from 0 at the fourth.
  m_Timer = 0;
  m_State = State::FlyToTarget;
}

void Projectile::Fly() {
  // The factor isn't clamped: at 1.5 times the duration the object is half the distance past its
  // target.
  GetTransform().SetPosition(glm::mix(m_StartPosition, m_EndPosition, m_Duration > 0 ? m_Timer / m_Duration : 0));
  if (m_State == State::FlyToTarget) {
    if (m_Timer < m_Duration) return;
    m_State = State::AfterHitFly;
    // Taken out before it is called, so it runs once for each `Init`.
    if (const auto on_hit = std::exchange(m_OnHit, nullptr)) on_hit();
    if (m_AfterHitDuration > 0) return;
  } else if (m_Timer < m_Duration + m_AfterHitDuration) {
    return;
  }
  GetTransform().SetPosition(m_EndPosition);
  m_State = State::Invalid;
  Owner().SetActive(false);
}

}  // namespace Corvane
