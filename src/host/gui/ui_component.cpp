/*
 * Leads from a component to its object's rectangle. On a plain transform `GetRect` throws,
 * `LocalRect` is empty and `SetLayoutDirty` does nothing.
 */
#include "host/gui/ui_component.h"

#include <fmt/core.h>

#include "host/base/type.h"
#include "host/gui/rebuild_queue.h"

namespace host {

// Reads through `GetRect`, so it throws on a plain transform.
void UIComponent::Describe(Type<UIComponent>& type) { type.Property("Rect", &UIComponent::GetRect); }

RectTransform& UIComponent::GetRect() const {
  if (RectTransform* rect = FindRect()) return *rect;
  throw std::logic_error(fmt::format("the {} of '{}' needs a rect in place of its transform", GetType().name, Name()));
}

Rect UIComponent::LocalRect() const {
  const RectTransform* const rect = FindRect();
  return rect ? rect->LocalRect() : Rect();
}

void UIComponent::SetLayoutDirty() const {
  if (RectTransform* rect = FindRect()) RebuildQueue::MarkLayout(*rect);
}

}  // namespace host
