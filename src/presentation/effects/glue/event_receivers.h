#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "host/motion/animation_event.h"
#include "presentation/effects/zyl_game_object.h"

// The components that tie effects to animation events and to effect events. Main thread only.

class SmoothedTrailRenderer;

namespace Zyl {

/// Raises the effect event that an animation event carries as its object, on the owner beside it.
class ZylAnimationEventHandler final : public host::Component {
 public:
  static void Describe(host::Type<ZylAnimationEventHandler>& type);

  void OnAnimationEvent(const host::FiredEvent& event) const;

 private:
  void OnEnable() override;

  host::Ref<ZylGameObject> mOwner;
};

}  // namespace Zyl

namespace Corvane {

/// Activates an object when an animation event carries its entry's name, in any case of letters.
class VFXEventPlayer final : public host::Component {
 public:
  struct EventEntry {
    static void Describe(host::Type<EventEntry>& type);

    const std::string& EventName() const { return _eventName; }
    host::SceneObject* FxObject() const;

    std::string _eventName;
    host::Ref<host::SceneObject> _fxObject;
  };

  static void Describe(host::Type<VFXEventPlayer>& type);

  /// Only the first entry of the name counts.
  void OnAnimationEvent(std::string_view name) const;

 private:
  std::vector<EventEntry> _entries;
};

namespace FX {

/// Ends a trail when its effect is passed one event.
class TrailEventHandler final : public host::Component {
 public:
  static void Describe(host::Type<TrailEventHandler>& type);

  void OnVFXEvent(std::string_view event) const;

 private:
  host::Ref<SmoothedTrailRenderer> _trailRenderer;
  std::shared_ptr<Zyl::ZylEventObject> _event;
};

}  // namespace FX
}  // namespace Corvane
