/*
 * Binds effect events to actions. Loading sorts a component's authored handlers into a map by
 * event name. Owners look an event up there and execute what they find, and a handler passes
 * itself to its action along with the owner to work on.
 */
#include "presentation/effects/zyl_component.h"

#include "host/base/log.h"
#include "host/base/type.h"
#include "presentation/effects/zyl_game_object.h"

namespace Zyl {

// A missing joint is only logged, so the caller must test the result before using it.
std::shared_ptr<AnchorJointImpl> EventHandlerActionBaseObject::RequireJoint(const ZylGameObject& owner,
                                                                            const AnchorObject* anchor,
                                                                            const ZylEventHandler& handler) {
  std::shared_ptr<AnchorJointImpl> joint = owner.GetJoint(anchor);
  if (!joint) host::Log::Error("No valid anchor defined for handler {}", handler.Event());
  return joint;
}

void EventHandlerObject::Describe(host::Type<EventHandlerObject>& type) {
  type.Authored("_eventObject", &EventHandlerObject::_eventObject);
  type.Authored("_actionObject", &EventHandlerObject::_actionObject);
}

ZylComponent* EventHandlerObject::Component() const { return _component.Get(); }

void EventHandlerObject::Execute(ZylGameObject& target) const {
  if (_actionObject) _actionObject->ExecuteAction(target, *this);
}

void ZylComponent::Describe(host::Type<ZylComponent>& type) {
  type.Authored("_template", &ZylComponent::_template);
  type.Authored("_handlers", &ZylComponent::_handlers);
}

int ZylComponent::GetAnchors(std::vector<std::shared_ptr<AnchorObject>>& list) const {
  return _template ? _template->GetAnchors(list) : 0;
}

// The view points into the map, so it must not outlive the component.
std::span<EventHandlerObject* const> ZylComponent::HandlersOf(std::string_view event) const {
  const auto found = mHandlers.find(event);
  if (found == mHandlers.end()) return {};
  return found->second;
}

// Null handlers and those without an event are left out. The map holds bare pointers, which
// `_handlers` keeps alive. It appends without clearing, so a second run would list the handlers
// twice.
void ZylComponent::OnLoaded() {
  for (const auto& handler : _handlers) {
    if (!handler || handler->Event().empty()) continue;
    handler->_component = this;
    mHandlers[std::string(handler->Event())].push_back(handler.get());
  }
}

}  // namespace Zyl
