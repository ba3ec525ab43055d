/*
 * Lays out a scrolling list whose entries differ in length and, when it is upright, lets its view
 * hold it after a pull past the top. Filled items report their sizes into itemSize, from which
 * come the content's length, each item's place and the line that the scroll has reached. List and
 * view share the hold: the list sets the movement and scrollStop, while the view arms the stop
 * again, refuses moves and reports through ScrollStop. Init has to run first, since it gives the
 * view its way back to the list.
 */
#include "ui/lists/ui_wrap_content_extension.h"

#include <cmath>

#include "host/base/type.h"

using host::ScrollMovement;
using host::Vector2;

namespace {

/// Below the last entry of an upright list.
constexpr float kFootRoom = 30;
/// How far a drag may take the content past the point at which it is held.
constexpr float kPullAllowance = 10;

}  // namespace

void UIWrapContentExtension::Describe(host::Type<UIWrapContentExtension>& type) {
  type.Field("onScrollStop", &UIWrapContentExtension::onScrollStop);
  type.Property("IsNormal", &UIWrapContentExtension::IsNormal, &UIWrapContentExtension::SetIsNormal);
  type.Method("UpdateItemSize", &UIWrapContentExtension::UpdateItemSize);
  type.Method("UpdateContentSize", &UIWrapContentExtension::UpdateContentSize);
  type.Method("UpdateItemSizeAndPosition", &UIWrapContentExtension::UpdateItemSizeAndPosition);
  type.Method("Refresh", &UIWrapContentExtension::Refresh);
  type.Method("ScrollStop", &UIWrapContentExtension::ScrollStop);
  type.Method("ResumeScroll", &UIWrapContentExtension::ResumeScroll);
}

void UIWrapContentExtension::Init(int count) {
  maxPerLine = 1;
  reserveItemCount = 0;
  if (auto* view = dynamic_cast<ScrollRectExtension*>(scrollRect.Get())) view->uIWrapContentExtension = this;
  // SetIsNormal touches the stop only when its value changes, so a list that is already normal has
  // to be disarmed here.
  ArmStop(false);
  SetIsNormal(true);
  UIWrapContent::Init(count);
}

void UIWrapContentExtension::Clear() {
  itemSize.clear();
  onScrollStop.Reset();
  UIWrapContent::Clear();
}

void UIWrapContentExtension::ClearItems() {
  UIWrapContent::ClearItems();
  itemSize.clear();
}

void UIWrapContentExtension::UpdateItemSize(int index, Vector2 size) {
  UpdateContentSize(index, size);
  PlaceItems();
}

void UIWrapContentExtension::UpdateContentSize(int index, Vector2 size) {
  // An item without an index reports -1; nothing is recorded then, but the content is still
  // fitted.
  if (index >= 0) itemSize[index] = size;
  setUpdateContentSize();
}

void UIWrapContentExtension::UpdateItemSizeAndPosition(int index, Vector2 size) {
  if (index >= 0) itemSize[index] = size;
  PlaceItems();
}

void UIWrapContentExtension::Refresh() {
  for (const auto& item : LiveItems()) {
    if (item) item->RefreshUISize();
  }
}

void UIWrapContentExtension::SetUpdateRectItem(int line, const host::Value&) {
  // The scripts fill the entries on the way with their view at rest.
  if (scrollRect) scrollRect->SetEnabled(false);
  for (int k = std::max(viewCount, 0); k < std::min(line, DataCount()); ++k) setUpdateRectItem(k);
  // The offset is taken after the loop, so it counts the sizes just learned. The scripts may have
  // destroyed the list meanwhile.
  if (!IsDestroyed()) Jump(line, OffsetOf(line));
}

host::Vector3 UIWrapContentExtension::getLocalPositionByIndex(int index) const {
  return ScrollAxis() == host::kVertical ? host::Vector3(0, -OffsetOf(index), 0) : host::Vector3(OffsetOf(index), 0, 0);
}

void UIWrapContentExtension::SetIsNormal(bool value) {
  SetIsElastic(!value);
  if (host::Change(isNormal, value)) ArmStop(!value);
}

void UIWrapContentExtension::ResumeScroll() {
  SetIsNormal(false);
  // Has to come second, because leaving the normal state arms the stop. The view arms it again
  // once y is above 0.
  ArmStop(false);
}

int UIWrapContentExtension::getCurScrollPerLineIndex() const {
  const auto axis = ScrollAxis();
  if (!axis) return static_cast<int>(itemSize.size());
  const double step = Step()[*axis];
  double ahead = std::abs(content->AnchoredPosition()[*axis]), next = 0;
  for (const auto& [index, size] : itemSize) {
    const double unseen = (index - next) * step;
    // The scroll ends within a run of unrecorded entries. With steps of 110, a distance of 110
    // still gives the run's first entry, and 111 gives the second.
    if (unseen > 0 && ahead <= unseen) return host::TruncateToInt(next + std::max(std::ceil(ahead / step) - 1, 0.0));
    ahead -= unseen + size[*axis] + Gap()[*axis];
    if (ahead <= 0) return index;
    next = index + 1.0;
  }
  return host::TruncateToInt(next);
}

void UIWrapContentExtension::setUpdateContentSize() {
  const auto axis = ScrollAxis();
  if (!axis || !content) return;
  const std::int64_t known = itemSize.empty() ? 0 : std::int64_t{itemSize.rbegin()->first} + 1;
  content->SetSize(*axis, OffsetOf(known) - Gap()[*axis] + (axis == host::kVertical ? kFootRoom : 0));
}

void UIWrapContentExtension::SetIsElastic(bool value) {
  if (host::Change(isElastic, value) && scrollRect)
    scrollRect->SetMovement(value ? ScrollMovement::Elastic : ScrollMovement::Clamped);
}

void UIWrapContentExtension::ArmStop(bool armed) const {
  if (auto* view = dynamic_cast<ScrollRectExtension*>(scrollRect.Get())) view->scrollStop = armed;
}

// Counts every entry as a cell, then corrects by the difference for each recorded one before the
// index. With cells of 100, steps of 110 and entry 0 recorded as 150, entry 2 starts at 220 + 50 =
// 270.
float UIWrapContentExtension::OffsetOf(std::int64_t index) const {
  const auto axis = ScrollAxis();
  if (!axis || index <= 0) return 0;
  double offset = static_cast<double>(index) * Step()[*axis];
  for (const auto& [recorded, size] : itemSize) {
    // The map is sorted by index, so no later record can lie before the entry.
    if (recorded >= index) break;
    offset += size[*axis] - Cell()[*axis];
  }
  return offset;
}

void UIWrapContentExtension::PlaceItems() const {
  for (const auto& item : LiveItems()) {
    if (item) item->GetTransform().SetLocalPosition(getLocalPositionByIndex(item->Index()));
  }
}

void ScrollRectExtension::Describe(host::Type<ScrollRectExtension>& type) {
  type.AuthoredField("uIWrapContentExtension", &ScrollRectExtension::uIWrapContentExtension);
  type.AuthoredField("stopDis", &ScrollRectExtension::stopDis);
  type.AuthoredField("scrollStop", &ScrollRectExtension::scrollStop);
  type.AuthoredField("callScrollStop", &ScrollRectExtension::callScrollStop);
  type.Method("OnDrag", &ScrollRectExtension::OnDrag);
}

void ScrollRectExtension::OnDrag(host::PointerEvent& data) {
  const bool pullsDown = Movement() == ScrollMovement::Elastic && Scrolls(host::kVertical) && Content();
  // A drag is passed on while y is at least stopDis less the allowance, which is -60 for the
  // default of -50. Below that it is dropped.
  if (!pullsDown || Content()->AnchoredPosition().y >= stopDis - kPullAllowance) ScrollView::OnDrag(data);
}

void ScrollRectExtension::SetContentPosition(Vector2 position) {
  if (!Content() || Scrolls(host::kHorizontal)) return ScrollView::SetContentPosition(position);
  const float y = Content()->AnchoredPosition().y;
  // This tests where the content is, not where it is to go. With the stop at -50, a move from -45
  // to -70 still passes, and the next one is refused, whichever way it leads.
  if (scrollStop && y < stopDis) {
    // Set first, so that a function which answers at once can clear it for the next report.
    if (uIWrapContentExtension && !std::exchange(callScrollStop, true)) uIWrapContentExtension->ScrollStop();
    return;
  }
  if (uIWrapContentExtension && !uIWrapContentExtension->IsNormal() && y > 0) scrollStop = true;
  ScrollView::SetContentPosition(position);
}

void ScrollRectExtension::LateUpdate() {
  if (Movement() != ScrollMovement::Elastic) return ScrollView::LateUpdate();
  // Only a drag takes the content past its ends: momentum does not, and it does not spring back but snaps.
  SetMovement(ScrollMovement::Clamped);
  // An exception that got out here would skip the next line and leave the view clamped.
  host::LogExceptions([&] { ScrollView::LateUpdate(); });
  SetMovement(ScrollMovement::Elastic);
}
