#pragma once

#include <string>
#include <vector>

#include "host/base/function_ref.h"
#include "host/motion/particle_system.h"
#include "host/scene/scene_object.h"

// The components that the framework looks for on the root of an effect template. Main thread only.

namespace Zyl::EventHandlerActions {

enum class ZylStateType { None, In, Loop, Out, Tick, Trigger1, Trigger2 };

}  // namespace Zyl::EventHandlerActions

/// Sorts an effect's particle systems into phases. Loop starts when the longest In system has run through; Out starts
/// one Loop cycle later in an effect with a life, and otherwise when the effect is ended.
class ZylState final : public host::Component {
 public:
  using ZylStateType = Zyl::EventHandlerActions::ZylStateType;

  /// The seconds that the last particles get to fade, after Out has run through.
  static constexpr float kFadeSeconds = 2.5f;

  struct StateObject {
    static void Describe(host::Type<StateObject>& type);

    ZylStateType State = ZylStateType::None;
    std::vector<host::Ref<host::SceneObject>> AllObject;
  };

  static void Describe(host::Type<ZylState>& type);

  /// Prepares a copy that its pool hands out.
  void ResetZyl(bool oneShot);
  void ActivateZyl();
  /// Plays Out and stops Loop. Tells the seconds that the effect still needs.
  float DeactivateZyl();
  /// Restarts Tick, Trigger1 or Trigger2; any other state does nothing.
  void TriggerZyl(ZylStateType targetState);

  std::vector<StateObject> AllStates;

 private:
  struct Member {
    ZylStateType state;
    host::Ref<host::ParticleSystem> system;
  };

  void CacheSystems();
  void ForEachSystem(host::FunctionRef<void(ZylStateType, host::ParticleSystem&)> visit) const;

  std::vector<Member> _members;
  bool _isCached = false;
  float _loopDelay = 0;
  float _outDelay = 0;
  bool _isOneShot = false;
};

/// The sounds that an effect has its owner post when it is shown.
class ZylSoundTrigger final : public host::Component {
 public:
  static void Describe(host::Type<ZylSoundTrigger>& type);

  std::vector<std::string> AllSoundEvent;
};
