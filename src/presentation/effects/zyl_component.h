#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "host/base/text.h"
#include "presentation/effects/anchors.h"
#include "presentation/effects/zyl_resource.h"

// What binds effect events to actions. These are assets, shared by every owner that uses them. Main thread only.
namespace Zyl {

class AnchorJointImpl;
class EventHandlerAction;
class ZylComponent;
class ZylGameObject;

class ZylEventHandler {
 public:
  virtual ZylComponent* Component() const = 0;
  /// Empty without an event.
  virtual std::string_view Event() const = 0;
  virtual EventHandlerAction* Action() const = 0;

 protected:
  ~ZylEventHandler() = default;
};

class EventHandlerAction {
 public:
  /// `gameObject` is the owner to work on, which need not be the one whose handler this is.
  virtual void Execute(ZylGameObject& gameObject, const ZylEventHandler& handler) = 0;

 protected:
  ~EventHandlerAction() = default;
};

/// What the authoring tools say of a class of action, which has one as its `kInfo`.
struct ActionInfoAttribute {
  std::string_view Description;
};

/// Marks a text that the authoring tools offer as a choice among tags. It changes nothing at run time.
template <class Text>
using ZylTagAttribute = Text;

class EventHandlerActionBaseObject : public host::DataAsset, public EventHandlerAction {
 public:
  void Execute(ZylGameObject& gameObject, const ZylEventHandler& handler) override {
    ExecuteAction(gameObject, handler);
  }
  virtual void ExecuteAction(ZylGameObject& gameObject, const ZylEventHandler& handler) = 0;

 protected:
  /// The owner's joint for the anchor; null, with an error line, when it has none.
  static std::shared_ptr<AnchorJointImpl> RequireJoint(const ZylGameObject& owner, const AnchorObject* anchor,
                                                       const ZylEventHandler& handler);
};

class EventHandlerObject final : public host::DataAsset, public ZylEventHandler {
 public:
  static void Describe(host::Type<EventHandlerObject>& type);

  ZylComponent* Component() const override;
  std::string_view Event() const override { return _eventObject ? _eventObject->Name() : std::string_view(); }
  EventHandlerAction* Action() const override { return _actionObject.get(); }

  /// Does nothing without an action.
  void Execute(ZylGameObject& target) const;

 private:
  friend class ZylComponent;

  host::Ref<ZylComponent> _component;
  std::shared_ptr<ZylEventObject> _eventObject;
  std::shared_ptr<EventHandlerActionBaseObject> _actionObject;
};

/// A set of handlers for the owners of one template.
class ZylComponent final : public host::DataAsset {
 public:
  static void Describe(host::Type<ZylComponent>& type);

  ZylTemplate* Template() const { return _template.get(); }
  /// Appends its template's, and tells how many.
  int GetAnchors(std::vector<std::shared_ptr<AnchorObject>>& list) const;

  /// In their authored order.
  std::span<EventHandlerObject* const> HandlersOf(std::string_view event) const;
  const host::TextMap<std::vector<EventHandlerObject*>>& HandlersByEvent() const { return mHandlers; }

  void OnLoaded() override;

 private:
  std::shared_ptr<ZylTemplate> _template;
  std::vector<std::shared_ptr<EventHandlerObject>> _handlers;
  host::TextMap<std::vector<EventHandlerObject*>> mHandlers;
};

}  // namespace Zyl
