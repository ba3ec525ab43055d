#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "presentation/effects/zyl_game_object.h"
#include "presentation/effects/zyl_state.h"

namespace Zyl {

/// Hears of an effect at the moment it is shown.
using ZylInstanceEventHandler =
    std::function<void(host::SceneObject& owner, std::string_view event, host::SceneObject& effect)>;

/// The life of one effect: queued, then live with a copy from the pool, then done. The manager reuses the record once
/// it is done, so do not keep it beyond the frame. Main thread only.
struct ZylInstance {
  /// Shows it, follows its anchor or gives it back, as is due. A time is due once the game clock is past it.
  void Update();
  /// Applies what its kind inherits once.
  void Init() const;
  /// Sends the template's sound names to the owner, as "OnSoundEvent".
  void PlaySound() const;
  /// Lets a live effect play out, and cancels a queued one.
  void Deactivate();
  void TickEffect(EventHandlerActions::ZylStateType state) const;
  /// Sends "OnVFXEvent" to a live effect's object.
  void SendEvent(std::string_view event) const;

  bool IsDone() const { return Spawned && !Object; }
  /// Lets go of everything that it refers to. The texts keep their storage.
  void Clear();

  /// As it was when the effect was queued.
  ZylInstanceEventHandler InstanceHandler;
  host::Ref<ZylGameObject> Owner;
  std::shared_ptr<ZylResourceObject> Resource;
  std::string Event;
  std::shared_ptr<host::SceneObject> Prefab;
  host::Ref<host::Transform> Object;
  bool HasParent = false;
  bool Spawned = false;
  std::shared_ptr<AnchorJointImpl> Anchor;
  /// Null takes the anchor as it is.
  std::shared_ptr<Zyl::CustomTransform> CustomTransform;
  /// The game time at which it is shown, and after that the one at which it is given back.
  double SpawnDespawnTime = 0;
  std::string Tag;
  host::Ref<ZylState> StateMachine;

 private:
  void Show();
  void SyncWithParent();
  void Place(TransformInheritance when) const;
  void GiveBack();
};

}  // namespace Zyl
