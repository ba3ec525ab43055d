#pragma once

#include <vector>

#include "host/motion/animator.h"

namespace Corvane::Ability {

/// Sets an animator's parameter "ActiveAbilitySpeed" from a table, over the course of its state "ActiveAbility". Main
/// thread only.
class AbilitySpeedChanger final : public host::Component {
 public:
  /// The speed from that time on.
  struct SpeedInfo {
    static void Describe(host::Type<SpeedInfo>& type);

    float normalizedTime = 0;
    float speed = 0;
  };

  static void Describe(host::Type<AbilitySpeedChanger>& type);

  host::Ref<host::Animator> AbilityUser;

 private:
  void Update() override;

  std::vector<SpeedInfo> m_SpeedList;
};

}  // namespace Corvane::Ability
