#pragma once

#include "engine/tasks/mono_singleton.h"
#include "host/gui/rect_transform.h"
#include "host/script/script_handles.h"

/// Cuts the area of a rectangle out of the finished frame, as a PNG for the gallery or for sharing. Of a rectangle that
/// is partly off the screen it takes what shows; one of which nothing shows is answered with "Fail". Main thread only.
class CaptureScreenshotHelper final : public ZephonEngine::MonoSingleton<CaptureScreenshotHelper> {
 public:
  static void Describe(host::Type<CaptureScreenshotHelper>& type);

  /// Two frames later the function, if any, gets "Success" or "Fail". The file is named after the present second.
  void CaptureScreenshot(host::RectTransform& rect, host::ScriptFunction callback);
  /// The function gets the answer of the share bridge.
  void ShareScreenshot(host::RectTransform& rect, host::ScriptFunction callback);
};
