#pragma once

#include <memory>

#include "host/gui/dropdown.h"
#include "host/motion/tween.h"
#include "host/script/script_handles.h"

namespace Corvane {

/// Odds and ends for the scripts' screens. Main thread only.
class UIUtil {
 public:
  static void Describe(host::Type<UIUtil>& type);

  static void AddDropdownOptions(host::Ref<host::DropdownControl> dropdown, const host::ScriptTable& options);
  /// Fades the object's canvas group, which is added when missing. Null when there is no time to do it in.
  static std::shared_ptr<host::Tween> CanvasGroupAnimation(host::SceneObject& go, float alpha, float seconds);
};

}  // namespace Corvane

/// The camera that an element of the UI is seen through: the registered UI camera, but null on an overlay canvas.
host::Camera* UiCameraFor(const host::Component& element);
