#pragma once

#include <memory>
#include <string>

#include "presentation/effects/zyl_instance.h"

// The actions that start, end and retrigger the effects of their target. Shared, like every asset. Main thread only.
namespace Zyl::EventHandlerActions {

/// An action on one kind of effect.
class VFXActionObject : public EventHandlerActionBaseObject {
 public:
  static void Describe(host::Type<VFXActionObject>& type);

  const std::shared_ptr<ZylResourceObject>& Resource() const { return _resource; }

 protected:
  /// Logs the error when it has none.
  bool RequireResource(const ZylEventHandler& handler) const;

 private:
  std::shared_ptr<ZylResourceObject> _resource;
};

/// What the two spawning actions share.
class SpawnActionObject : public VFXActionObject {
 public:
  static void Describe(host::Type<SpawnActionObject>& type);

  const std::shared_ptr<Zyl::CustomTransform>& CustomTransform() const { return _customPosition; }
  float Delay() const { return _delay; }
  const std::string& Tag() const { return _tag; }

 protected:
  /// False when no bank has the effect.
  bool SpawnAt(std::shared_ptr<AnchorJointImpl> joint, ZylGameObject& owner, const ZylEventHandler& handler) const;

 private:
  std::shared_ptr<Zyl::CustomTransform> _customPosition = std::make_shared<Zyl::CustomTransform>();
  float _delay = 0;
  ZylTagAttribute<std::string> _tag;
};

class SpawnVFXActionObject final : public SpawnActionObject {
 public:
  static constexpr ActionInfoAttribute kInfo{"Spawn VFX"};

  static void Describe(host::Type<SpawnVFXActionObject>& type);

  AnchorObject* Anchor() const { return _anchor.get(); }

  void ExecuteAction(ZylGameObject& gameObject, const ZylEventHandler& handler) override;

 private:
  std::shared_ptr<AnchorObject> _anchor;
};

/// One effect at each transform that the target's `ZylExternalAnchors` gives.
class SpawnExternalVFXActionObject final : public SpawnActionObject {
 public:
  static constexpr ActionInfoAttribute kInfo{"Spawn External VFX"};

  static void Describe(host::Type<SpawnExternalVFXActionObject>& type);

  /// Only for the authoring tools.
  ZylTemplate* ExternalTemplate() const { return _externalTemplate.get(); }
  AnchorObject* ExternalAnchor() const { return _externalAnchor.get(); }

  void ExecuteAction(ZylGameObject& gameObject, const ZylEventHandler& handler) override;

 private:
  std::shared_ptr<ZylTemplate> _externalTemplate;
  std::shared_ptr<AnchorObject> _externalAnchor;
};

class DeSpawnVFXActionObject final : public VFXActionObject {
 public:
  static constexpr ActionInfoAttribute kInfo{"DeSpawn VFX"};

  void ExecuteAction(ZylGameObject& gameObject, const ZylEventHandler& handler) override;
};

/// Restarts one group of particle systems.
class TickVFXActionObject final : public VFXActionObject {
 public:
  static constexpr ActionInfoAttribute kInfo{"Tick VFX"};

  static void Describe(host::Type<TickVFXActionObject>& type);

  void ExecuteAction(ZylGameObject& gameObject, const ZylEventHandler& handler) override;

 private:
  ZylStateType _state = ZylStateType::Tick;
};

}  // namespace Zyl::EventHandlerActions
