#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "host/gui/selectable.h"
#include "host/scene/scene_object.h"
#include "host/script/script_handles.h"

// How the scripts hear of a unit's animation events. Main thread only.
namespace Corvane {

/// Raises its event with the text of every "OnStringEvent". It also answers, and ignores, the units' other events.
class AnimationEventListener final : public host::Component {
 public:
  class AnimationStringEvent final : public host::Object {
   public:
    static void Describe(host::Type<AnimationStringEvent>& type);

    /// The authored calls first; one without an argument of its own gets the text.
    void Invoke(std::string_view text) const;

    /// The listeners added at run time.
    host::Event<std::string_view> Raised;

   private:
    std::vector<host::AuthoredCall> calls_;
  };

  static void Describe(host::Type<AnimationEventListener>& type);

  /// Null only when it has been replaced by none.
  const std::shared_ptr<AnimationStringEvent>& StringEvent() const { return m_StringEvent; }
  void SetStringEvent(std::shared_ptr<AnimationStringEvent> event) { m_StringEvent = std::move(event); }

  void OnStringEvent(std::string_view text) const;

 private:
  std::shared_ptr<AnimationStringEvent> m_StringEvent = std::make_shared<AnimationStringEvent>();
};

/// A call without an object, or on one without a listener component, does nothing.
class AnimationEventUtil {
 public:
  static void Describe(host::Type<AnimationEventUtil>& type);

  /// The component keeps the function. One that is added twice is called twice; one that fails is logged.
  static void AddStringEventListener(host::Ref<host::SceneObject> gameObject, host::ScriptFunction function);
  /// All that were added at run time, by whomever.
  static void RemoveStringEventListener(host::Ref<host::SceneObject> gameObject);
};

}  // namespace Corvane
