#pragma once

#include <functional>

#include "host/scene/transform.h"

namespace Corvane {

/// Flies its object along a straight line, in fixed steps, and deactivates it at the end. Main thread only.
class Projectile final : public host::Component {
 public:
  enum class State { Invalid, Delay, FlyToTarget, AfterHitFly };

  static void Describe(host::Type<Projectile>& type);

  /// Starts a flight to where the target is now; without one it stays in place. `onHit` may be empty.
  void Init(const host::Transform* target, std::function<void()> onHit);

 private:
  void FixedUpdate() override;

  void Fly();

  float m_Delay = 0;
  float m_Duration = 0;
  /// How long it flies on past the target.
  float m_AfterHitDuration = 0;
  host::Vector3 m_TargetOffset;

  host::Vector3 m_StartPosition;
  host::Vector3 m_EndPosition;
  float m_Timer = 0;
  State m_State = State::Invalid;
  std::function<void()> m_OnHit;
};

}  // namespace Corvane
