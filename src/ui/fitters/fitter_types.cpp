/*
 * Enters the fitter components and their enums in the type registry, each component with its base
 * class and each enum value with its name. The names are plain strings, so renaming a class or a
 * value in C++ leaves them as they were.
 */
#include "ui/fitters/fitter_types.h"

#include "host/base/type.h"
#include "host/base/type_registry.h"
#include "ui/fitters/screen_fitters.h"
#include "ui/fitters/size_fitters.h"

void RegisterFitterTypes(host::TypeRegistry& types) {
  types.Add<UIPanelBgAdapter, host::UIComponent>("UIPanelBgAdapter");
  // The six values include four for a single edge, which the enum of the plane adapter lacks. A
  // value added to the C++ enum has to be added here as well to have a name.
  types.AddEnum<UIPanelBgAdapter::PanelBgType>("UIPanelBgAdapter.PanelBgType",
                                               {{"AllScreenBySize", UIPanelBgAdapter::PanelBgType::AllScreenBySize},
                                                {"AllScreenOversize", UIPanelBgAdapter::PanelBgType::AllScreenOversize},
                                                {"Top", UIPanelBgAdapter::PanelBgType::Top},
                                                {"Bottom", UIPanelBgAdapter::PanelBgType::Bottom},
                                                {"Left", UIPanelBgAdapter::PanelBgType::Left},
                                                {"Right", UIPanelBgAdapter::PanelBgType::Right}});
  types.Add<PlaneMeshAdapter, host::Component>("PlaneMeshAdapter");
  // The owner's name in front keeps this apart from the other PanelBgType.
  types.AddEnum<PlaneMeshAdapter::PanelBgType>(
      "PlaneMeshAdapter.PanelBgType", {{"AllScreenBySize", PlaneMeshAdapter::PanelBgType::AllScreenBySize},
                                       {"AllScreenOversize", PlaneMeshAdapter::PanelBgType::AllScreenOversize}});
  types.Add<ResolutionAdapter, host::Component>("ResolutionAdapter");
  types.Add<LoadingPanel, host::Component>("LoadingPanel");
  types.Add<UIParticleScale, host::Component>("UIParticleScale");
  // The base is the host's own fitter, whose FitSelf this type overrides.
  types.Add<ContentSizeFitterExtension, host::SizeFitter>("ContentSizeFitterExtension");
  types.Add<CalculatSizeChange, host::UIComponent>("CalculatSizeChange");
}
