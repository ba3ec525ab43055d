/*
 * Adds the bridge's types to the registry. Types that sit on scene objects are added with
 * host::Component as their base, while the classes that offer only static functions go through
 * AddStatic. A registered name carries the ZephonEngine prefix only where the class is in that
 * namespace.
 */
#include "ui/bridge/bridge_types.h"

#include "host/base/type.h"
#include "host/base/type_registry.h"
#include "ui/bridge/event_relays.h"
#include "ui/bridge/script_bindings.h"
#include "ui/bridge/ui_event_listener.h"
#include "ui/bridge/ui_field_cfg.h"

void RegisterUiBridgeTypes(host::TypeRegistry& types) {
  types.Add<ZephonEngine::ScriptBindings, host::Component>("ZephonEngine.ScriptBindings");
  types.Add<ZephonEngine::UIDragEvent, host::Component>("ZephonEngine.UIDragEvent");
  types.Add<ZephonEngine::UIPointerEvent, host::Component>("ZephonEngine.UIPointerEvent");
  types.AddStatic<ZephonEngine::UIEventListener>("ZephonEngine.UIEventListener");
  types.AddStatic<ZephonEngine::EventTriggerListener>("ZephonEngine.EventTriggerListener");
  types.Add<UIFieldCfg, host::Component>("UIFieldCfg");
  types.AddStatic<UIFieldCfgMgr>("UIFieldCfgMgr");
  // The field kinds are an enum, which ui_field_cfg.cpp registers beside its own switch.
  RegisterFieldTypeNames(types);
}
