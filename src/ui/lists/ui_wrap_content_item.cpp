/*
 * Carries an item from one data index to the next: the script's remove function gets the old index
 * and its fill function the new one, then the list records the size and the item is placed. Those
 * functions can release or renumber the item, so its state is checked again after each call.
 */
#include "ui/lists/ui_wrap_content_item.h"

#include "ui/lists/ui_wrap_content.h"

void UIWrapContentItem::SetIndex(int value) {
  Assign(value);
  Announce();
}

void UIWrapContentItem::Assign(int value) {
  index = value;
  // A function that refreshes the very item that it is filling must not be called again, without end.
  waiting = !beingFilled || value != announcedIndex;
}

void UIWrapContentItem::Announce() {
  const host::Ref<UIWrapContent> list = wrapContent;
  if (!waiting || !list) return;
  // The old index is cleared before the call runs, so a nested announcement does not give it up
  // twice.
  if (announcedIndex >= 0) list->onRemoveItem.CallLogged(Owner(), std::exchange(announcedIndex, kNoIndex));
  // That call may have released this item, or have had it announced.
  if (!std::exchange(waiting, false) || !list || !BelongsTo(*list)) return;
  if (index >= 0) Fill(*list);
  if (wrapContent && !IsDestroyed()) GetTransform().SetLocalPosition(wrapContent->getLocalPositionByIndex(index));
}

void UIWrapContentItem::Fill(UIWrapContent& list) {
  announcedIndex = index;
  if (!list.onInitializeItem) return;
  // The former value is put back afterwards, since a fill within a fill must not end the outer
  // one's guard.
  const bool nested = std::exchange(beingFilled, true);
  list.onInitializeItem.CallLogged(Owner(), index);
  beingFilled = nested;
  if (BelongsTo(list) && index >= 0) list.UpdateItemSize(index, Size());
}

void UIWrapContentItem::SetWarpContent(UIWrapContent* list) {
  wrapContent = list;
  index = announcedIndex = kNoIndex;
}

bool UIWrapContentItem::BelongsTo(const UIWrapContent& list) const { return !IsDestroyed() && wrapContent == &list; }

void UIWrapContentItem::RefreshUISize() {
  constexpr float kTallestFittingText = 100;
  constexpr float kRoomAroundText = 31;
  const host::Transform* const body = GetTransform().Children().First();
  const auto* const text = body && body->ChildCount() > 1 ? host::RectTransform::Of(&body->GetChild(1)) : nullptr;
  host::Vector2 size = Size();
  // A text 120 high makes the item 151 high; one of 100 or less leaves the present size.
  if (text && text->Size().y > kTallestFittingText) size.y = text->Size().y + kRoomAroundText;
  if (wrapContent) wrapContent->UpdateItemSize(index, size);
}
