/*
 * Runs an owner's effect handlers and answers questions about its tags and joints. An event goes
 * from SendEvent, which picks the target or targets, to Dispatch, which walks the components that
 * fit this owner's template and executes their handlers on the target. Start enters the owner in
 * the manager and OnDestroy takes it out; in between, replacing the components marks the manager's
 * table of handlers as stale.
 */
#include "presentation/effects/zyl_game_object.h"

#include <algorithm>

#include "host/base/log.h"
#include "host/base/type.h"
#include "host/base/world.h"
#include "presentation/effects/zyl_manager.h"

namespace Zyl {
namespace {

// Kept per world, not per owner, so a chain of events that passes through several owners counts as
// one nesting.
struct Nesting {
  int depth = 0;
  /// Once the limit is hit, no event is raised until the outermost has returned. A ring with two handlers would
  /// otherwise take two to the power of the limit steps.
  bool overrun = false;
};

}  // namespace

void ZylGameObject::Describe(host::Type<ZylGameObject>& type) {
  using Self = ZylGameObject;
  using Text = std::optional<std::string_view>;
  type.Authored("_template", &Self::_template);
  type.Authored("_components", &Self::_components);
  type.Authored("_tags", &Self::_tags);
  type.Authored("_anchorJoints", &Self::_anchorJoints);

  type.Property("Template", &Self::Template);
  type.Method("SetComponents", [](Self& self, std::optional<Components> components) {
    self.SetComponents(components.value_or(Components()));
  });
  type.Method("HasTag", [](Self& self, Text tag) { return tag && self.HasTag(*tag); });
  // Something that is not an anchor becomes null in the cast, and GetJoint then throws.
  type.Method("GetJoint",
              [](Self& self, host::Object* anchor) { return self.GetJoint(dynamic_cast<Anchor*>(anchor)); });
  // A missing event becomes an empty text, which is ignored. Missing targets become an empty list,
  // which removes the entry.
  type.Method("SpecifyEventTargets", [](Self& self, Text event, std::optional<Targets> targets) {
    self.SpecifyEventTargets(event.value_or(""), targets.value_or(Targets()));
  });
  type.Method("SendEvent",
              [](Self& self, std::string_view event, host::Ref<Self> target) { self.SendEvent(event, target.Get()); });
}

void ZylGameObject::SetComponents(Components components) {
  // This only logs; the components are replaced all the same.
  if (IsActiveAndEnabled())
    host::Log::Error("Must not change component while object is active. can corrupt the pooling");
  _components = std::move(components);
  // Before Start the manager does not list this owner, so its table holds nothing that could be
  // stale.
  if (_registered) ZylManager::InvalidateGlobalEventHandle();
}

bool ZylGameObject::HasTag(std::string_view tag) const { return std::ranges::find(_tags, tag) != _tags.end(); }

std::shared_ptr<AnchorJointImpl> ZylGameObject::GetJoint(const AnchorObject* anchor) const {
  if (!anchor) return nullptr;
  for (const auto& joint : _anchorJoints) {
    if (joint && joint->Anchor() == anchor) return joint;
  }
  return nullptr;
}

std::shared_ptr<AnchorJointImpl> ZylGameObject::GetJoint(const Anchor* anchor) const {
  // A null anchor fails the cast too and throws, whereas the overload above answers null with
  // null.
  const auto* const asset = dynamic_cast<const AnchorObject*>(anchor);
  if (!asset) throw std::invalid_argument("The argument is not a valid anchor");
  return GetJoint(asset);
}

void ZylGameObject::SpecifyEventTargets(std::string_view event, Targets targets) {
  if (event.empty()) return;
  if (targets.empty()) {
    mEventTargets.erase(std::string(event));
  } else {
    // A new list replaces the old one instead of changing it, because a running SendEvent may
    // still be walking the old one.
    mEventTargets[std::string(event)] = std::make_shared<const Targets>(std::move(targets));
  }
}

void ZylGameObject::SendEvent(std::string_view event, ZylGameObject* target) {
  const auto specified = mEventTargets.find(event);
  if (target || specified == mEventTargets.end()) return Dispatch(event, target ? *target : *this);
  const std::shared_ptr<const Targets> targets = specified->second;
  for (const host::Ref<ZylGameObject>& each : *targets) {
    if (each) Dispatch(event, *each);
  }
}

void ZylGameObject::Start() {
  ZylManager::Register(*this);
  _registered = true;
}

void ZylGameObject::OnDestroy() {
  if (_registered) ZylManager::Unregister(*this);
}

void ZylGameObject::Dispatch(std::string_view event, ZylGameObject& target) const {
  auto& nesting = host::World::Get<Nesting>();
  if (nesting.overrun) return;
  // With a limit of 32, depths 0 to 31 run their handlers, and an event raised from within the
  // last of these is dropped.
  if (nesting.depth == kMaxEventDepth) {
    nesting.overrun = true;
    return host::Log::Error("[ZylGameObject]The event {} on '{}' is nested {} deep, and is dropped", event, Name(),
                            kMaxEventDepth);
  }
  ++nesting.depth;
  // By index, and with a count on each: an action may reach a script that replaces the components.
  for (std::size_t i = 0; i < _components.size(); ++i) {
    const std::shared_ptr<ZylComponent> component = _components[i];
    if (!Fits(component.get())) continue;
    for (const EventHandlerObject* handler : component->HandlersOf(event)) {
      // Caught per handler, so one that throws neither stops the rest nor skips the decrement
      // below.
      host::LogExceptions([&] { handler->Execute(target); });
    }
  }
  if (--nesting.depth == 0) nesting.overrun = false;
}

}  // namespace Zyl
