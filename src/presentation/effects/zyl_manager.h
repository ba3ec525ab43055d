#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "presentation/effects/bank_request.h"
#include "presentation/effects/zyl_instance.h"

namespace Zyl {

/// The heart of the effect framework: the banks with their pools, the owners, and the queued and live effects, which
/// its one component advances every frame after the updates. All of it outlasts scene loads and restarts. Once warm,
/// showing, following and ending effects allocates nothing. Main thread only.
class ZylManager final : public host::Component {
 public:
  using Instances = std::vector<std::shared_ptr<ZylInstance>>;
  using Handlers = std::vector<std::shared_ptr<EventHandlerObject>>;

  /// Makes the object "Zyl Manager", unless there is a manager. Spawning an effect sees to that too.
  static void Init();

  /// An effect calls the handler that stood here when it was queued.
  static ZylInstanceEventHandler& InstanceHandler();

  // Banks. `BankHold` pairs the two calls.
  /// One use of a bank: for everyone, or as an owner's variation. A missing bank gives no handle.
  static std::shared_ptr<ZylBankHandle> Register(const std::shared_ptr<ZylBank>& bank,
                                                 const host::Ref<ZylGameObject>& ownerInheritance);
  /// With the last use go the pools that no other bank lists, and their copies, live or not.
  static void Unregister(const ZylBank& bank, const host::Ref<ZylGameObject>& ownerInheritance);
  /// The template from the last registered bank that has the kind. For an owner, any owner, the first bank that shares
  /// a pool with a variation goes before that. Null when no bank has it.
  static std::shared_ptr<host::SceneObject> GetVFX(const ZylResourceObject& resource,
                                                   const ZylGameObject* ownerInheritance);

  // Pools, by the name of the template.
  /// An active copy with its particles reset. Without a pool it is a fresh one, destroyed after a positive life.
  static host::SceneObject* GetZylFromPool(const host::SceneObject* original, float lifeDuration);
  /// Without a pool the copy stays as it is.
  static void ReturnZylToPool(const host::SceneObject* original, host::SceneObject* copy);

  // Owners.
  static void Register(ZylGameObject& owner);
  static void Unregister(const ZylGameObject& owner);
  /// The handlers of all registered owners for the event, valid until the next call; null for an event that none has
  /// ever had.
  static const Handlers* GetGlobalEventHandle(std::string_view event);
  static void InvalidateGlobalEventHandle();

  // Effects.
  /// Queues an effect for the first late step whose clock is past the delay. Null, with a warning, when no bank has it.
  static ZylInstance* Spawn(std::string_view event, std::shared_ptr<ZylResourceObject> resource, ZylGameObject* owner,
                            std::shared_ptr<AnchorJointImpl> anchor, std::shared_ptr<CustomTransform> customTransform,
                            float delay);
  /// These two reach the owner's effects of that kind, or of every kind when there is none.
  static void DeSpawn(const ZylResourceObject* resource, const ZylGameObject* owner);
  static void Tick(const ZylResourceObject* resource, const ZylGameObject* owner,
                   EventHandlerActions::ZylStateType state);
  /// Appends the owner's queued and live effects, and tells how many.
  static int GetVFXFromGameObject(const ZylGameObject* owner, Instances& list);
  /// For a record that the caller has filled in, with at least its `Resource`.
  static void Register(std::shared_ptr<ZylInstance> instance);
  static void Unregister(const ZylInstance& instance);

  // Banks by name.
  static void SetBankProvider(ZylBankProvider* provider);
  static std::shared_ptr<BankLoadRequest> CreateBankRequest();
  /// Without a provider the request is rejected. Throws `std::invalid_argument` for a request made elsewhere.
  static bool LoadBank(std::string_view name, const std::shared_ptr<BankLoadRequest>& request);

 private:
  void Awake() override;
  void OnEnable() override;
  void LateUpdate() override;
};

}  // namespace Zyl
