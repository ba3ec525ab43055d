/*
 * Turns handled events into calls on the effect manager: spawn, despawn or tick the effect that
 * the action names, on behalf of the target object. Both spawning actions find their joints first
 * and then go through SpawnAt, which adds the shared placement, delay and tag. The actions keep no
 * record of what they spawned; despawning and ticking identify effects by resource and target.
 */
#include "presentation/effects/actions/effect_actions.h"

#include "host/base/log.h"
#include "host/base/type.h"
#include "presentation/effects/external_anchors.h"
#include "presentation/effects/zyl_manager.h"

namespace Zyl::EventHandlerActions {

void VFXActionObject::Describe(host::Type<VFXActionObject>& type) {
  type.Authored("_resource", &VFXActionObject::_resource);
}

bool VFXActionObject::RequireResource(const ZylEventHandler& handler) const {
  if (!_resource) host::Log::Error("No resource defined for handler {}", handler.Event());
  return _resource != nullptr;
}

void SpawnActionObject::Describe(host::Type<SpawnActionObject>& type) {
  type.Authored("_customPosition", &SpawnActionObject::_customPosition);
  type.Authored("_delay", &SpawnActionObject::_delay);
  type.Authored("_tag", &SpawnActionObject::_tag);
}

bool SpawnActionObject::SpawnAt(std::shared_ptr<AnchorJointImpl> joint, ZylGameObject& owner,
                                const ZylEventHandler& handler) const {
  // The action's own placement object is passed on, not a copy, so later changes to it are visible
  // to whatever still holds it.
  ZylInstance* const instance =
      ZylManager::Spawn(handler.Event(), Resource(), &owner, std::move(joint), _customPosition, _delay);
  // The tag is set on the instance after the manager has returned it, so it is not yet there
  // during the spawn call itself.
  if (instance) instance->Tag = _tag;
  return instance != nullptr;
}

void SpawnVFXActionObject::Describe(host::Type<SpawnVFXActionObject>& type) {
  type.Authored("_anchor", &SpawnVFXActionObject::_anchor);
}

void SpawnVFXActionObject::ExecuteAction(ZylGameObject& gameObject, const ZylEventHandler& handler) {
  std::shared_ptr<AnchorJointImpl> joint = RequireJoint(gameObject, Anchor(), handler);
  if (!joint) return;
  // The orientation joint belongs to the target, so it is looked up again for each one, and before
  // the spawn that uses it.
  if (const auto& shaping = CustomTransform()) {
    shaping->AnchorRotationOverride = gameObject.GetJoint(shaping->OrientationAnchor());
  }
  // A missing resource has already been logged by then, so the warning below is left for a spawn
  // that gave no instance.
  if (!RequireResource(handler) || SpawnAt(std::move(joint), gameObject, handler)) return;
  host::Log::Warning("Cannot find VFX {} ({})", Resource()->Name(), Resource()->GetType().name);
}

void SpawnExternalVFXActionObject::Describe(host::Type<SpawnExternalVFXActionObject>& type) {
  type.Authored("_externalTemplate", &SpawnExternalVFXActionObject::_externalTemplate);
  type.Authored("_externalAnchor", &SpawnExternalVFXActionObject::_externalAnchor);
}

void SpawnExternalVFXActionObject::ExecuteAction(ZylGameObject& gameObject, const ZylEventHandler& handler) {
  const auto* const anchors = gameObject.Owner().GetComponent<ZylExternalAnchors>();
  // Unlike the plain spawn, a missing resource or anchor component ends this without a message,
  // and failed spawns are not reported either.
  if (!Resource() || !anchors) return;
  for (auto& joint : anchors->GetJointList(_externalAnchor)) SpawnAt(std::move(joint), gameObject, handler);
}

void DeSpawnVFXActionObject::ExecuteAction(ZylGameObject& gameObject, const ZylEventHandler& handler) {
  if (RequireResource(handler)) ZylManager::DeSpawn(Resource().get(), &gameObject);
}

void TickVFXActionObject::Describe(host::Type<TickVFXActionObject>& type) {
  type.Authored("_state", &TickVFXActionObject::_state);
}

void TickVFXActionObject::ExecuteAction(ZylGameObject& gameObject, const ZylEventHandler& handler) {
  if (RequireResource(handler)) ZylManager::Tick(Resource().get(), &gameObject, _state);
}

}  // namespace Zyl::EventHandlerActions
