/*
 * Passes events on to the target itself, to owners below it or below one of its joints, or to its
 * live effects. The actions that reach other owners share SendBelow, which gathers the receivers
 * before it sends anything. Sending can run further actions inside the current one, so each pass
 * works on a list of its own, taken from a pool of spare vectors and given back at the end.
 */
#include "presentation/effects/actions/event_actions.h"

#include "host/base/log.h"
#include "host/base/type.h"
#include "host/base/world.h"
#include "presentation/effects/zyl_manager.h"

namespace Zyl::EventHandlerActions {
namespace {

/// A list whose storage is reused from one action to the next. Nested actions each get their own.
template <class T>
class WorkingList {
 public:
  WorkingList() {
    // With no spare left, the list starts empty and joins the pool when it is destroyed. The pool
    // thus grows to the deepest nesting reached, for example two vectors after one action has run
    // inside another.
    if (Spares().empty()) return;
    items = std::move(Spares().back());
    Spares().pop_back();
  }
  WorkingList(const WorkingList&) = delete;
  WorkingList& operator=(const WorkingList&) = delete;
  ~WorkingList() {
    // Cleared before it is pooled, so that no references to receivers or effects outlive the
    // action; the vector's capacity is kept for the next user.
    items.clear();
    Spares().push_back(std::move(items));
  }

  std::vector<T> items;

 private:
  // A distinct type for each T, so that each element type has its own pool in the world.
  struct Stack : std::vector<std::vector<T>> {};

  static Stack& Spares() { return host::World::Get<Stack>(); }
};

bool RequireEvent(const ZylEventObject* event) {
  if (!event) host::Log::Warning("No event specified");
  return event != nullptr;
}

}  // namespace

void TriggerEventObject::Describe(host::Type<TriggerEventObject>& type) {
  type.Authored("_event", &TriggerEventObject::_event);
}

void TriggerEventObject::ExecuteAction(ZylGameObject& gameObject, const ZylEventHandler& /*handler*/) {
  if (RequireEvent(Event())) gameObject.SendEvent(_event->Name());
}

void TaggedActionObject::Describe(host::Type<TaggedActionObject>& type) {
  type.Authored("_tag", &TaggedActionObject::_tag);
}

void TaggedActionObject::SendBelow(host::SceneObject& root, const ZylGameObject& sender, std::string_view event) const {
  WorkingList<host::Ref<ZylGameObject>> receivers;
  root.Search(host::Inactive::Skip, [&](host::SceneObject& object) {
    object.ForEachComponent([&](host::Component& component) {
      auto* const owner = dynamic_cast<ZylGameObject*>(&component);
      if (owner && owner != &sender && (_tag.empty() || owner->HasTag(_tag))) receivers.items.emplace_back(owner);
    });
    // The search has to go on after a match, since every receiver is wanted and not just the
    // first.
    return false;
  });
  for (const auto& receiver : receivers.items) {
    // An earlier receiver's handler may have destroyed this one, so the reference is checked just
    // before the send.
    if (receiver) receiver->SendEvent(event);
  }
}

void SendEventToChildObject::Describe(host::Type<SendEventToChildObject>& type) {
  type.Authored("_event", &SendEventToChildObject::_event);
}

void SendEventToChildObject::ExecuteAction(ZylGameObject& gameObject, const ZylEventHandler& /*handler*/) {
  if (RequireEvent(Event())) SendBelow(gameObject.Owner(), gameObject, _event->Name());
}

void SendEventToAnchorChildObject::Describe(host::Type<SendEventToAnchorChildObject>& type) {
  type.Authored("_parentAnchor", &SendEventToAnchorChildObject::_parentAnchor);
}

void SendEventToAnchorChildObject::ExecuteAction(ZylGameObject& gameObject, const ZylEventHandler& handler) {
  const std::shared_ptr<AnchorJointImpl> joint = RequireJoint(gameObject, Anchor(), handler);
  // The joint entry can exist while its transform is gone, so both are checked before the search
  // starts there.
  if (joint && RequireEvent(Event()) && joint->Joint()) SendBelow(joint->Joint()->Owner(), gameObject, Event()->Name());
}

void TransferToChildObject::ExecuteAction(ZylGameObject& gameObject, const ZylEventHandler& handler) {
  SendBelow(gameObject.Owner(), gameObject, handler.Event());
}

void TransferToVFXObject::ExecuteAction(ZylGameObject& gameObject, const ZylEventHandler& handler) {
  WorkingList<std::shared_ptr<ZylInstance>> effects;
  ZylManager::GetVFXFromGameObject(&gameObject, effects.items);
  // The list shares ownership, so an effect stays alive through its own handler even if that
  // handler ends it.
  for (const auto& effect : effects.items) effect->SendEvent(handler.Event());
}

}  // namespace Zyl::EventHandlerActions
