/*
 * Fills dropdowns and fades groups for scripts, and chooses the camera for converting between the
 * screen and an element.
 */
#include "ui/common/ui_util.h"

#include "host/base/type.h"
#include "host/gui/canvas.h"
#include "host/gui/canvas_group.h"
#include "ui/cameras/camera_manager.h"

namespace Corvane {

void UIUtil::Describe(host::Type<UIUtil>& type) {
  type.Static("AddDropdownOptions", &AddDropdownOptions);
  type.Static("CanvasGroupAnimation", &CanvasGroupAnimation);
}

void UIUtil::AddDropdownOptions(host::Ref<host::DropdownControl> dropdown, const host::ScriptTable& options) {
  if (!dropdown || !options) return;
  std::vector<std::string> texts;
  // Options need not be strings: a number in the table is listed as its text.
  for (const host::Value& option : options.As<std::vector<host::Value>>()) texts.push_back(option.ToString());
  dropdown->AddOptions(texts);
}

std::shared_ptr<host::Tween> UIUtil::CanvasGroupAnimation(host::SceneObject& go, float alpha, float seconds) {
  constexpr float kNoTime = 1e-6f;
  auto& group = go.GetOrAddComponent<host::CanvasGroup>();
  // The alpha is already final when null is returned, so a caller has nothing to wait for.
  if (std::abs(seconds) < kNoTime) {
    group.SetAlpha(alpha);
    return nullptr;
  }
  return host::Tween::To(group, &host::CanvasGroup::Alpha, &host::CanvasGroup::SetAlpha, alpha, seconds);
}

}  // namespace Corvane

host::Camera* UiCameraFor(const host::Component& element) {
  const auto* const canvas = element.Owner().GetComponentInParent<host::Canvas>();
  // An element with no canvas above it gets the UI camera too. A canvas's own camera is only
  // tested for, not returned.
  return canvas && !canvas->GetCamera() ? nullptr : CameraManager::Instance().UiCamera();
}
