/*
 * Registers the screenshot helper with the type registry, as a component under its class name.
 */
#include "ui/screenshot/screenshot_types.h"

#include "host/base/type.h"
#include "host/base/type_registry.h"
#include "ui/screenshot/capture_screenshot_helper.h"

void RegisterScreenshotTypes(host::TypeRegistry& types) {
  types.Add<CaptureScreenshotHelper, host::Component>("CaptureScreenshotHelper");
}
