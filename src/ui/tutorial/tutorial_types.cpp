/*
 * Registers the tutorial's types under their class names: the mask as a graphic, and the click
 * point, the touch filter and the shrinking spotlight as components.
 */
#include "ui/tutorial/tutorial_types.h"

#include "host/base/type.h"
#include "host/base/type_registry.h"
#include "ui/tutorial/circle_guidance_controller.h"
#include "ui/tutorial/tutorial_guide.h"

void RegisterTutorialTypes(host::TypeRegistry& types) {
  types.Add<TutorialGuideMask, host::Graphic>("TutorialGuideMask");
  types.Add<TutorialGuidePoint, host::Component>("TutorialGuidePoint");
  types.Add<GuidanceEventPenetrate, host::Component>("GuidanceEventPenetrate");
  types.Add<CircleGuidanceController, host::Component>("CircleGuidanceController");
}
