/*
 * Enters the effect framework's enumerations, data assets, actions and components into the host's
 * type registry under fixed text names. `RegisterEffectTypes` runs the four helpers in turn and
 * then adds the script functions. Each `Add` names the C++ type and its base, and within a helper
 * a base is entered before the types derived from it, an order to keep when adding one. Nothing is
 * stored here: all results go into the registry passed in.
 */
#include "presentation/effects/effect_types.h"

#include "host/base/type.h"
#include "presentation/effects/actions/effect_actions.h"
#include "presentation/effects/actions/event_actions.h"
#include "presentation/effects/bank_holders.h"
#include "presentation/effects/glue/event_receivers.h"
#include "presentation/effects/glue/external_anchors_provider.h"
#include "presentation/effects/glue/zyl_util.h"
#include "presentation/effects/handle_conditions.h"
#include "presentation/effects/zyl_manager.h"

namespace {

using namespace Zyl;
using namespace Zyl::EventHandlerActions;
using host::Component;
using host::DataAsset;

// Pairs each value with its text by hand. Nothing ties these lists to the enumerations, so a new
// enumerator compiles without an entry and stays unknown to the registry until it gets one.
void RegisterEnumerations(host::TypeRegistry& types) {
  types.AddEnum<TransformInheritance>("Zyl.TransformInheritance", {{"Never", TransformInheritance::Never},
                                                                   {"Once", TransformInheritance::Once},
                                                                   {"Always", TransformInheritance::Always}});
  types.AddEnum<ParentDestroyBehaviour>(
      "Zyl.ParentDestroyBehaviour",
      {{"Destroy", ParentDestroyBehaviour::Destroy}, {"SendMessage", ParentDestroyBehaviour::SendMessage}});
  types.AddEnum<RotationConstraints>("Zyl.RotationConstraints", {{"None", RotationConstraints::None},
                                                                 {"X", RotationConstraints::X},
                                                                 {"Y", RotationConstraints::Y},
                                                                 {"Z", RotationConstraints::Z}});
  // The text name spells out the nested namespace, though the using directives at the top let the
  // C++ side write the type without it.
  types.AddEnum<ZylStateType>("Zyl.EventHandlerActions.ZylStateType", {{"None", ZylStateType::None},
                                                                       {"In", ZylStateType::In},
                                                                       {"Loop", ZylStateType::Loop},
                                                                       {"Out", ZylStateType::Out},
                                                                       {"Tick", ZylStateType::Tick},
                                                                       {"Trigger1", ZylStateType::Trigger1},
                                                                       {"Trigger2", ZylStateType::Trigger2}});
}

// The names are literals and don't follow the C++ identifiers: renaming a class leaves its
// registered name as it was, and changing the text changes the name that the registry knows.
void RegisterData(host::TypeRegistry& types) {
  types.Add<ZylResourceObject, DataAsset>("Zyl.ZylResourceObject");
  types.Add<ZylEventObject, DataAsset>("Zyl.ZylEventObject");
  types.Add<AnchorObject, DataAsset>("Zyl.AnchorObject");
  types.Add<ZylTemplate, DataAsset>("Zyl.ZylTemplate");
  types.Add<ZylBank, DataAsset>("Zyl.ZylBank");
  types.Add<ZylComponent, DataAsset>("Zyl.ZylComponent");
  types.Add<EventHandlerObject, DataAsset>("Zyl.EventHandlerObject");
  types.Add<HandleConditionObject, DataAsset>("Zyl.HandleConditionObject");
  // The one type here whose field is listed at its registration. `ZylConfig`, by contrast, lists
  // its own in its `Describe`.
  types.Add<HasTagConditionObject, HandleConditionObject>("Zyl.HasTagConditionObject")
      .Authored("_tag", &HasTagConditionObject::_tag);
  // Entered directly under the host's object type, not as a data asset:
  // `ZylExternalAnchors::GetJointList`, for one, makes new joints at run time.
  types.Add<AnchorJointImpl, host::Object>("Zyl.AnchorJointImpl");
  types.Add<CustomTransform, host::Object>("Zyl.CustomTransform");
  // The name has no namespace in front because the class is declared outside of any.
  types.Add<ZylConfig, DataAsset>("ZylConfig");
}

// The base arguments spell out a tree. `SpawnVFXActionObject`, for example, goes through
// `SpawnActionObject` and `VFXActionObject` to the action base and then `DataAsset`. A new action
// has to name its direct base, or the registry is told of a shorter chain than the C++ one.
void RegisterActions(host::TypeRegistry& types) {
  using Action = EventHandlerActionBaseObject;
  // A `std::string`, since two character literals can't be joined with `+`. With
  // "TriggerEventObject" it gives "Zyl.EventHandlerActions.TriggerEventObject".
  const std::string prefix = "Zyl.EventHandlerActions.";
  // Written in full because the name of the base lacks the prefix that the names of its
  // descendants share.
  types.Add<Action, DataAsset>("Zyl.EventHandlerActionBaseObject");
  types.Add<VFXActionObject, Action>(prefix + "VFXActionObject");
  types.Add<SpawnActionObject, VFXActionObject>(prefix + "SpawnActionObject");
  types.Add<SpawnVFXActionObject, SpawnActionObject>(prefix + "SpawnVFXActionObject");
  types.Add<SpawnExternalVFXActionObject, SpawnActionObject>(prefix + "SpawnExternalVFXActionObject");
  types.Add<DeSpawnVFXActionObject, VFXActionObject>(prefix + "DeSpawnVFXActionObject");
  types.Add<TickVFXActionObject, VFXActionObject>(prefix + "TickVFXActionObject");
  types.Add<TriggerEventObject, Action>(prefix + "TriggerEventObject");
  types.Add<TaggedActionObject, Action>(prefix + "TaggedActionObject");
  types.Add<SendEventToChildObject, TaggedActionObject>(prefix + "SendEventToChildObject");
  types.Add<SendEventToAnchorChildObject, SendEventToChildObject>(prefix + "SendEventToAnchorChildObject");
  types.Add<TransferToChildObject, TaggedActionObject>(prefix + "TransferToChildObject");
  types.Add<TransferToVFXObject, TaggedActionObject>(prefix + "TransferToVFXObject");
}

void RegisterComponents(host::TypeRegistry& types) {
  types.Add<ZylManager, Component>("Zyl.ZylManager");
  types.Add<ZylGameObject, Component>("Zyl.ZylGameObject");
  types.Add<ZylExternalAnchors, Component>("Zyl.ZylExternalAnchors");
  types.Add<ZylExternalAnchorsProviderBase, Component>("Zyl.ZylExternalAnchorsProviderBase");
  types.Add<ZylAnimationEventHandler, Component>("Zyl.ZylAnimationEventHandler");
  types.Add<ZylBankRegister, Component>("Zyl.ZylBankRegister");
  types.Add<ZylBankLoader, Component>("Zyl.ZylBankLoader");
  types.Add<EditorBankLoader, Component>("Zyl.EditorBankLoader");
  types.Add<ZylState, Component>("ZylState");
  types.Add<ZylSoundTrigger, Component>("ZylSoundTrigger");
  types.Add<Corvane::VFXEventPlayer, Component>("Corvane.VFXEventPlayer");
  types.Add<Corvane::FX::TrailEventHandler, Component>("Corvane.FX.TrailEventHandler");
  types.Add<Corvane::Projectile, Component>("Corvane.Projectile");
  // Entered under the provider base, not under `Component`. The base's `Describe` is the one that
  // lists `GetAnchorTransformList`, and `ZylExternalAnchors` refers to its provider by that base
  // type.
  types.Add<Corvane::ExternalAnchorsProvider, ZylExternalAnchorsProviderBase>("Corvane.ExternalAnchorsProvider");
}

}  // namespace

void RegisterEffectTypes(host::TypeRegistry& types) {
  RegisterEnumerations(types);
  RegisterData(types);
  RegisterActions(types);
  RegisterComponents(types);
  // Has only static functions and is never an object in the scene, so it is entered without a
  // base.
  types.AddStatic<Corvane::ZylUtil>("Corvane.ZylUtil");
}
