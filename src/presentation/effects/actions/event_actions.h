#pragma once

#include <memory>
#include <string>

#include "presentation/effects/zyl_game_object.h"

// The actions that pass events on. Each dispatches at once, inside the running action. Shared, like every asset. Main
// thread only.
namespace Zyl::EventHandlerActions {

/// Raises another event on the target.
class TriggerEventObject final : public EventHandlerActionBaseObject {
 public:
  static constexpr ActionInfoAttribute kInfo{"Trigger another event"};

  static void Describe(host::Type<TriggerEventObject>& type);

  ZylEventObject* Event() const { return _event.get(); }

  void ExecuteAction(ZylGameObject& gameObject, const ZylEventHandler& handler) override;

 private:
  std::shared_ptr<ZylEventObject> _event;
};

/// An action that picks its receivers by a tag. An empty tag picks all.
class TaggedActionObject : public EventHandlerActionBaseObject {
 public:
  static void Describe(host::Type<TaggedActionObject>& type);

  const std::string& Tag() const { return _tag; }

 protected:
  /// To the owners on `root` and on the active objects below it, in hierarchy order, but never to `sender`.
  void SendBelow(host::SceneObject& root, const ZylGameObject& sender, std::string_view event) const;

 private:
  ZylTagAttribute<std::string> _tag;
};

/// Raises another event on the owners below the target.
class SendEventToChildObject : public TaggedActionObject {
 public:
  static constexpr ActionInfoAttribute kInfo{"Send event to child"};

  static void Describe(host::Type<SendEventToChildObject>& type);

  ZylEventObject* Event() const { return _event.get(); }

  void ExecuteAction(ZylGameObject& gameObject, const ZylEventHandler& handler) override;

 private:
  std::shared_ptr<ZylEventObject> _event;
};

/// The same for the owners below one of the target's joints.
class SendEventToAnchorChildObject final : public SendEventToChildObject {
 public:
  static constexpr ActionInfoAttribute kInfo{"Send event to anchor child"};

  static void Describe(host::Type<SendEventToAnchorChildObject>& type);

  AnchorObject* Anchor() const { return _parentAnchor.get(); }

  void ExecuteAction(ZylGameObject& gameObject, const ZylEventHandler& handler) override;

 private:
  std::shared_ptr<AnchorObject> _parentAnchor;
};

/// Passes the handled event itself to the owners below the target.
class TransferToChildObject final : public TaggedActionObject {
 public:
  static constexpr ActionInfoAttribute kInfo{"Transfer the event to the children"};

  void ExecuteAction(ZylGameObject& gameObject, const ZylEventHandler& handler) override;
};

/// Passes the handled event to all the target's live effects, whatever the tag.
class TransferToVFXObject final : public TaggedActionObject {
 public:
  static constexpr ActionInfoAttribute kInfo{"Transfer the event to the VFX"};

  void ExecuteAction(ZylGameObject& gameObject, const ZylEventHandler& handler) override;
};

}  // namespace Zyl::EventHandlerActions
