/*
 * Combines the running groups from a transform up to the top of its hierarchy, so that nested
 * groups add to each other's effect.
 */
#include "host/gui/canvas_group.h"

#include "host/base/type.h"

namespace host {

void CanvasGroup::Describe(Type<CanvasGroup>& type) {
  type.Authored("alpha", &CanvasGroup::alpha_);
  type.Authored("interactable", &CanvasGroup::interactable_);
  type.Authored("blocksRaycasts", &CanvasGroup::blocks_raycasts_);

  type.Property("Alpha", &CanvasGroup::Alpha, &CanvasGroup::SetAlpha);
  type.Field("Interactable", &CanvasGroup::interactable_);
  type.Field("BlocksRaycasts", &CanvasGroup::blocks_raycasts_);
}

float CanvasGroup::AlphaAt(const Transform* transform) {
  if (!transform) return 1;
  const auto* const group = FindRunning<CanvasGroup>(transform->Owner());
  // Alphas multiply, so 0.5 inside 0.5 gives 0.25. Above the topmost transform the factor is 1.
  return (group ? group->Alpha() : 1) * AlphaAt(transform->Parent());
}

bool CanvasGroup::InteractableAt(const Transform* transform) {
  if (!transform) return true;
  const auto* const group = FindRunning<CanvasGroup>(transform->Owner());
  // One group that is not interactable settles it, whatever those above it say.
  return (!group || group->interactable_) && InteractableAt(transform->Parent());
}

}  // namespace host
