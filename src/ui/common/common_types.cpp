/*
 * Enters the shared UI components into the type registry with their base types, and adds
 * UIExtension's visibility calls to scene objects. A type in a namespace is registered with that
 * namespace in its name, joined by dots, as in Corvane.UI.SpriteFX. The string is separate from
 * the C++ name, so renaming a class does not change it.
 */
#include "ui/common/common_types.h"

#include "host/base/type.h"
#include "host/base/type_registry.h"
#include "ui/common/input_filter.h"
#include "ui/common/material_effects.h"
#include "ui/common/movers.h"
#include "ui/common/small_components.h"
#include "ui/common/ui_atlas_collector.h"
#include "ui/common/ui_extension.h"
#include "ui/common/ui_util.h"

void RegisterCommonUiTypes(host::TypeRegistry& types) {
  types.Add<InputFilter, host::Component>("InputFilter");
  types.Add<ZephonEngine::FPSDisplay, host::Component>("ZephonEngine.FPSDisplay");
  types.Add<ZephonEngine::Empty4RayCast, host::Graphic>("ZephonEngine.Empty4RayCast");
  types.Add<SortingOrderOffset, host::Component>("SortingOrderOffset");
  types.Add<CanvasRebuildMonitor, host::Component>("CanvasRebuildMonitor");
  types.Add<DotInfo, host::Component>("DotInfo");
  types.Add<TweenAnimationCurve, host::Component>("TweenAnimationCurve");
  types.Add<UILightRotateCtr, host::Component>("UILightRotateCtr");
  types.Add<LineConnectTool, host::Component>("LineConnectTool");
  types.Add<Corvane::UITweenBounce, host::UIComponent>("Corvane.UITweenBounce");
  types.Add<EffectClip, host::Component>("EffectClip");
  types.Add<Corvane::UI::SpriteFX, host::Component>("Corvane.UI.SpriteFX");
  types.Add<UIAtlasCollector, host::Component>("UIAtlasCollector");
  types.AddStatic<Corvane::UIUtil>("Corvane.UIUtil");

  using ZephonEngine::UIExtension;
  auto objects = types.Extend<host::SceneObject>();
  objects.Method("IsUIActive", &UIExtension::IsUIActive);
  // UIExtension::SetUIActive is overloaded, so its bare name would be ambiguous here. The
  // parameter list picks the function, and both are registered under one name.
  objects.Method("SetUIActive", host::Overload<host::SceneObject&, bool>(&UIExtension::SetUIActive));
  objects.Method("SetUIActive", host::Overload<host::SceneObject&, host::ScrollView&, bool>(&UIExtension::SetUIActive));
}
